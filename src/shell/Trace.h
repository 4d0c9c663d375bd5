// Diagnostic traces, off unless switched on through Qt's logging rules, for example
//   QT_LOGGING_RULES="vexa.*.debug=true" ./VEXA-TOLM
// vexa.actions   each action executed, by name, and the file its file dialog accepted
// vexa.messages  each message box and question, with its text, its buttons' places and the answer
// vexa.documents text and caret of the document windows as they change
// vexa.startup   the program's fonts found (a missing one is a warning), the splash window shown
//                (painted) and freed; the session's end (signal, session manager, lost display)
// vexa.layout    the layout file written (replaced or in place) or not, and why
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcActions)
Q_DECLARE_LOGGING_CATEGORY(lcMessages)
Q_DECLARE_LOGGING_CATEGORY(lcDocuments)
Q_DECLARE_LOGGING_CATEGORY(lcStartup)
Q_DECLARE_LOGGING_CATEGORY(lcLayout)
