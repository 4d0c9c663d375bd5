// The program's message boxes: which window owns one, and so where it stands.
#pragma once

#include <QMessageBox>

/*!
  The window a message box belongs to now: the modal window that is open,
  else the splash while it stands (a question during start-up must stand
  above it, and a window manager keeps a box above the window it belongs
  to), else `mainForm` once it is shown. Null for none: the box is then
  centred on the screen.
*/
QWidget *MessageBoxOwner(QWidget *mainForm);

/*!
  Shows a message box modally over its owner and returns the button chosen.
  Every message box of the program goes through here.
*/
QMessageBox::StandardButton ShowMessageBox(QWidget *mainForm, QMessageBox::Icon icon, const QString &caption,
                                           const QString &text,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
