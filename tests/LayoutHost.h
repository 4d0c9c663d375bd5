// A manager's host for the layout file's tests: it takes the prompts instead of message boxes.
#pragma once

#include "actions/ActionHost.h"

#include <QString>
#include <QStringList>

//! Keeps the question and message texts and answers the question as told.
class FakeHost : public TActionHost
{
public:
    bool answerYes = false;
    QStringList questions;
    QStringList messages;

    TMDIFrame *FindMDIFrame() override { return nullptr; }
    bool RunDialog(TCommonDialogAction &) override { return false; }
    void QuitHelp() override {}
    void CloseMainForm() override {}
    void ShowHelpContents() override {}
    void ShowCustomizeDialog(TActionManager &, bool) override {}
    bool ErrorQuestion(const QString &text) override
    {
        questions << text;
        return answerYes;
    }
    void ShowMessage(const QString &text) override { messages << text; }
};
