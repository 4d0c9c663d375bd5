// Helper for tst_layoutfile: saves the designed layout of a main window to the file named by its
// argument (bytes as the system spells them), as whichever user runs it, and prints each message
// the save shows, one a line.
#include "actions/ActionHost.h"
#include "actions/ActnMan.h"
#include "mainwindow/FVEXAMain.h"
#include "shell/UVEXATools.h"

#include <QApplication>

#include <cstdio>

namespace {

class PrintingHost : public TActionHost
{
public:
    TMDIFrame *FindMDIFrame() override { return nullptr; }
    bool RunDialog(TCommonDialogAction &) override { return false; }
    void QuitHelp() override {}
    void CloseMainForm() override {}
    void ShowHelpContents() override {}
    void ShowCustomizeDialog(TActionManager &, bool) override {}
    bool ErrorQuestion(const QString &) override { return false; }
    void ShowMessage(const QString &text) override { std::printf("message: %s\n", qPrintable(text)); }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    PrintingHost host;
    TFormVEXAMain form;
    form.ActionManagerTest->SetHost(&host);
    form.ActionManagerTest->SaveLayoutToFile(DecodeFileName(argv[1]));
    return 0;
}
