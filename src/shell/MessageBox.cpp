/*
 * Message boxes: MessageBoxOwner picks the window a box belongs to, and ShowMessageBox runs the
 * box modally over it. When message debugging is on, it also logs where each button stands.
 */
#include "shell/MessageBox.h"

#include "shell/FVEXAStartup.h"
#include "shell/Trace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

QWidget *MessageBoxOwner(QWidget *mainForm)
{
    // The order is a visible modal window, then the splash, then the shown main form. With none of
    // these the result is null.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    if (FormVEXAStartup && FormVEXAStartup->isVisible())
        return FormVEXAStartup;
    return mainForm && mainForm->isVisible() ? mainForm : nullptr;
}

QMessageBox::StandardButton ShowMessageBox(QWidget *mainForm, QMessageBox::Icon icon, const QString &caption,
                                           const QString &text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton)
{
    // The box lives on the stack and exec blocks until a button is chosen.
    QMessageBox box(icon, caption, text, buttons, MessageBoxOwner(mainForm));
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    if (lcMessages().isDebugEnabled()) {
        // Where each button stands in the box once it is shown, for whoever drives the program from outside.
        QTimer::singleShot(0, &box, [&box] {
            for (const QAbstractButton *button : box.buttons()) {
                const QRect r(button->mapTo(&box, QPoint(0, 0)), button->size());
                // Mnemonic markers are removed, so "&OK" is logged as OK.
                qCDebug(lcMessages, "button %s at %d,%d %dx%d", qUtf8Printable(QString(button->text()).remove(QLatin1Char('&'))),
                        r.x(), r.y(), r.width(), r.height());
            }
        });
    }
    return QMessageBox::StandardButton(box.exec());
}
