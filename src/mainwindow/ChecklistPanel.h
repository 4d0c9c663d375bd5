// The checklist panel at the left of the main window and its task manager.
#pragma once

#include "actions/ActnBars.h"
#include "actions/ActnList.h"
#include "controls/CaptionPanel.h"
#include "controls/SpeedButton.h"

#include <span>

class TFormVEXAMain;

//! One action of ActionManagerChecklist: a task, or the disabled heading of its group.
struct TChecklistActionRow
{
    const char *Name;
    const char *Category;
    const char *Caption;
    bool Enabled;
    bool AutoCheck;
    int GroupIndex;
    bool Checked;
};

//! The two colours an entry of the checklist bar entry can have.
enum class TChecklistItemColor { Bar, ButtonShadow };

//! One item of the checklist manager's bar entry; a null action is a separator.
struct TChecklistBarItemRow
{
    const char *Action;
    TChecklistItemColor Color;
    TChangesAllowed ChangesAllowed;
};

//! The thirteen actions of ActionManagerChecklist, in list order.
std::span<const TChecklistActionRow> ActionRowsChecklist();
//! The items of its one bar entry, which names no bar.
std::span<const TChecklistBarItemRow> BarItemsChecklist();
//! The run counter the checklist manager's bar design stores.
int StoredSessionCountChecklist();

//! Builds the header and the tree of PanelChecklist.
void CreateChecklistPanel(TFormVEXAMain &form);
//! Creates the actions of ActionManagerChecklist and its bar entry.
void CreateChecklistActions(TFormVEXAMain &form);
