// How the program's own controls read out to assistive technology (screen readers, test robots).
#pragma once

#include <QString>

class TActionClientItem;
class TActionManager;

namespace ActionViews {
//! The tool tip a bar's button shows for an entry: none while tips are off or where the action has no hint.
QString ShownToolTip(const TActionManager &manager, const TActionClientItem &item);
}

/*!
  Makes the bars' entries read out what they show: a menu entry its caption
  and its shortcut as key binding, a bar's button the tool tip it shows as
  description (none where none shows). Installs itself once; safe to call
  often.
*/
void InstallAccessibility();
