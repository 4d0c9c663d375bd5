// Helper for tst_layoutfile: saves the designed layout of a main window to the file named by its
// argument (bytes as the system spells them), as whichever user runs it, and prints each message
// the save showed, one a line.
#include "actions/ActnMan.h"
#include "mainwindow/FVEXAMain.h"
#include "actions/FileName.h"
#include "LayoutHost.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    FakeHost host;
    TFormVEXAMain form;
    form.ActionManagerTest->SetHost(&host);
    form.ActionManagerTest->SaveLayoutToFile(DecodeFileName(argv[1]));
    for (const QString &message : std::as_const(host.messages))
        std::printf("message: %s\n", qPrintable(message));
    return 0;
}
