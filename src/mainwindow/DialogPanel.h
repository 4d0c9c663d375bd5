// The dialog panel that can host a form inside the main window, and the main window's dialog and equipment managers.
#pragma once

#include "actions/CatalogueCommands.h"

#include <QPointer>
#include <QWidget>

#include <span>

class TAlignLayout;
class TFormVEXAMain;


//! The ten actions of the main window's ActionManagerDialog, in list order.
std::span<const TActionRow> ActionRowsDialog();
//! The two actions of ActionManagerEquipment.
std::span<const TActionRow> ActionRowsEquipment();

//! Builds the controls of PanelDialog; the panel stays hidden.
void CreateDialogPanel(TFormVEXAMain &form);

/*!
  Places `hosted` in the dialog area of the panel, puts its window title
  into the caption row, shows both and makes it FDialogForm. The panel
  becomes its parent; it is not freed with the panel being closed, only
  hidden. A form freed while hosted is let go.
*/
void HostDialogForm(TFormVEXAMain &form, QWidget *hosted);

/*!
  Asks a form whether it may close: its close-event handler runs with the
  event accepted beforehand, and the answer is whether it stays accepted.
  The handler is called directly, so a failure in it reaches the caller
  rather than the application's error box, and nothing closes.
*/
bool AskCloseQuery(QWidget &hosted);
