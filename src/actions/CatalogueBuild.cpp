// Turns the catalogue and bar design tables into actions and bar entries.
#include "actions/ActnMan.h"
#include "actions/CatalogueCommands.h"
#include "mainwindow/FVEXAMain.h"

#include <stdexcept>

namespace {

// Each kind becomes its own class, parented to `owner`, which therefore deletes it.
TCustomAction *MakeAction(TActionKind kind, QObject *owner)
{
    switch (kind) {
    case TActionKind::Action: return new TAction(owner);
    case TActionKind::FileOpen: return new TFileOpen(owner);
    case TActionKind::FileSaveAs: return new TFileSaveAs(owner);
    case TActionKind::PrintDlg: return new TPrintDlg(owner);
    case TActionKind::FileExit: return new TFileExit(owner);
    case TActionKind::HelpContents: return new THelpContents(owner);
    case TActionKind::WindowCascade: return new TWindowCascade(owner);
    case TActionKind::WindowTileHorizontal: return new TWindowTileHorizontal(owner);
    case TActionKind::WindowTileVertical: return new TWindowTileVertical(owner);
    case TActionKind::WindowMinimizeAll: return new TWindowMinimizeAll(owner);
    case TActionKind::WindowArrange: return new TWindowArrange(owner);
    case TActionKind::WindowClose: return new TWindowClose(owner);
    case TActionKind::CustomizeActionBars: return new TCustomizeActionBars(owner);
    }
    // Reached only for a value outside the enumerators.
    throw std::logic_error("unknown action kind");
}

TNotifyEvent Bind(TFormVEXAMain &form, THandler handler)
{
    // A null member pointer gives an empty event. UpdateAction and ExecuteAction then fall back to
    // the action's target.
    if (!handler)
        return {};
    // The form is captured by reference. The form also owns the action, so the form outlives every
    // call.
    return [&form, handler](QObject *sender) { (form.*handler)(sender); };
}

} // namespace

// List order is table order. A throw partway through leaves the earlier rows' actions listed, and
// the current row's action owned by the form but not listed.
void CreateActions(TFormVEXAMain &form, TActionManager &manager, std::span<const TActionRow> rows)
{
    for (const TActionRow &row : rows) {
        TCustomAction *action = MakeAction(row.Kind, &form);
        action->SetName(QString::fromLatin1(row.Name));
        action->SetCategory(QString::fromUtf8(row.Category));
        action->SetCaption(QString::fromUtf8(row.Caption));
        action->SetHint(QString::fromUtf8(row.Hint));
        action->SetImageIndex(row.ImageIndex);
        action->SetShortCut(row.ShortCut);
        action->SetEnabled(row.Enabled);
        action->OnExecute = Bind(form, row.OnExecute);
        action->OnUpdate = Bind(form, row.OnUpdate);
        // Only dialog actions take a BeforeExecute handler. A table that gives one to any other
        // kind is an error.
        if (auto *dialogAction = dynamic_cast<TCommonDialogAction *>(action))
            dialogAction->BeforeExecute = Bind(form, row.BeforeExecute);
        else if (row.BeforeExecute)
            throw std::logic_error(std::string("before-execute handler on a kind without one: ") + row.Name);
        manager.AddAction(action);
    }
}

void BuildBars(TActionBars &bars, std::span<const TBarDesign> designs, const TActionManager &manager)
{
    // Building replaces any entries that were already there.
    bars.Clear();
    for (const TBarDesign &design : designs) {
        TActionBarItem &bar = bars.Add();
        bar.ActionBar = QString::fromLatin1(design.ActionBar);
        bar.ChangesAllowed = design.ChangesAllowed;
        bar.Items().CaptionOptions = design.CaptionOptions;
        if (design.HasContextItems)
            bar.EnsureContextItems().CaptionOptions = TCaptionOptions::coNone;
        // The list each level adds to: [0] the bar's own, [n] the last entry of level n-1.
        std::vector<TActionClients *> lists{&bar.Items()};
        for (const TBarItemRow &row : design.Items) {
            // Example, levels 0,1,2,1,0: lists grows 1→2→3→4. Level 1 cuts it back to 2 and adds
            // to the first entry's list; level 0 cuts it to 1. A level 2 straight after a level 0
            // finds only 2 lists and throws.
            if (row.Level < 0 || size_t(row.Level) >= lists.size())
                throw std::runtime_error(std::string("bar design skips a level in ") + design.ActionBar);
            // Cutting away the deeper lists makes the new entry attach to the latest entry one
            // level up.
            lists.resize(size_t(row.Level) + 1);
            TActionClientItem &item = lists.back()->Add();
            if (row.Caption)
                item.Caption = QString::fromUtf8(row.Caption);
            if (row.Action) {
                TCustomAction *action = manager.FindAction(QString::fromLatin1(row.Action));
                if (!action)
                    throw std::runtime_error(std::string("bar design names an unknown action: ") + row.Action);
                // The item copies the picture and shortcut as they are at build time.
                item.Action = action;
                item.ImageIndex = action->ImageIndex();
                item.ShortCut = action->ShortCut();
            }
            item.UsageCount = row.UsageCount;
            // Every entry, separators included, offers its own list to the next deeper level.
            lists.push_back(&item.Items());
        }
    }
    // Listeners are told once, after all entries are built.
    bars.NotifyChanged();
}
