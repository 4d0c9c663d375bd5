/*
 * Keeps the tree of bar entries that place actions on the menu bar and toolbars: TActionBars owns
 * bar entries, each owning a list of items, and each item owns a sub-entry list and, when asked, a
 * context list. Items link back to the list that holds them and lists to the item that owns them,
 * so code climbs upward through ParentList and OwnerItem; Insert and Take keep those links in
 * step. A bar's own list has no owner, which ends every upward walk. TItemPath names an entry by
 * bar name and indexes, resolved afresh on each use. The editing calls check permissions and
 * nesting, change the tree, then emit Changed through NotifyChanged.
 */
#include "actions/ActnBars.h"

#include <algorithm>
#include <limits>

namespace {

//! How many lists stand above `list`: 0 for a bar's own list.
int Depth(const TActionClients &list)
{
    int depth = 0;
    // Each list with an owner counts one, and the walk goes on in that owner's list; it stops at a
    // bar's list or at a detached entry. A bar's own list gives 0; a submenu of one of its entries
    // gives 1.
    for (const TActionClients *l = &list; l && l->OwnerItem(); l = l->OwnerItem()->ParentList())
        ++depth;
    return depth;
}

//! How many lists stand one in another below `item`: 0 when it has none.
int Height(const TActionClientItem &item)
{
    int height = 0;
    // A context list is written even when empty; a sub-entry list only when it has entries.
    const TActionClients *lists[] = {item.HasItems() ? &item.Items() : nullptr, item.ContextItems()};
    for (const TActionClients *list : lists) {
        if (!list)
            continue;
        int below = 0;
        for (int i = 0; i < list->Count(); ++i)
            below = std::max(below, Height((*list)[i]));
        // An entry whose submenu holds only plain entries gives 1 + 0 = 1.
        height = std::max(height, 1 + below);
    }
    return height;
}

} // namespace

// The sub-entry list knows this entry as its owner; the context list is made only when first asked
// for.
TActionClientItem::TActionClientItem() : m_items(std::make_unique<TActionClients>(this)) {}

TActionClientItem::~TActionClientItem() = default;

std::unique_ptr<TActionClientItem> TActionClientItem::Clone() const
{
    auto copy = std::make_unique<TActionClientItem>();
    copy->Action = Action;
    copy->Caption = Caption;
    copy->ImageIndex = ImageIndex;
    copy->ShortCut = ShortCut;
    copy->ShowCaption = ShowCaption;
    copy->ShowGlyph = ShowGlyph;
    copy->ShowShortCut = ShowShortCut;
    copy->UsageCount = UsageCount;
    copy->LastSession = LastSession;
    copy->Visible = Visible;
    copy->HelpContext = HelpContext;
    copy->MergeIndex = MergeIndex;
    copy->ChangesAllowed = ChangesAllowed;
    copy->Color = Color;
    copy->Tag = Tag;
    // Each sub-entry is cloned in turn and its parent link is set by Insert. Action is copied as a
    // pointer, so the copy uses the same action.
    copy->m_items->CopySettingsAndItemsFrom(*m_items);
    // A context list is made in the copy only when the source has one, because even an empty one
    // counts in Height.
    if (m_contextItems)
        copy->EnsureContextItems().CopySettingsAndItemsFrom(*m_contextItems);
    return copy;
}

bool TActionClientItem::HasItems() const
{
    return m_items->Count() > 0;
}

TActionClients &TActionClientItem::EnsureContextItems()
{
    if (!m_contextItems)
        m_contextItems = std::make_unique<TActionClients>(this);
    return *m_contextItems;
}

bool TActionClientItem::IsSeparator() const
{
    // Only an entry without an action counts, with a caption of "-" or "|".
    return !Action && (Caption == QLatin1String("-") || Caption == QLatin1String("|"));
}

QString TActionClientItem::DisplayCaption() const
{
    // An empty caption without an action yields an empty text.
    if (!Caption.isEmpty() || !Action)
        return Caption;
    return Action->Caption();
}

TActionClientItem &TActionClients::Add()
{
    return Insert(Count(), std::make_unique<TActionClientItem>());
}

TActionClientItem &TActionClients::Insert(int index, std::unique_ptr<TActionClientItem> item)
{
    // The index is clamped, so -5 inserts first and Count() + 3 appends; Insert never fails.
    index = qBound(0, index, Count());
    item->m_parent = this;
    // The returned iterator points at the new slot, so the reference is to the entry just stored.
    return **m_items.insert(m_items.begin() + index, std::move(item));
}

std::unique_ptr<TActionClientItem> TActionClients::Take(int index)
{
    if (index < 0 || index >= Count())
        return nullptr;
    std::unique_ptr<TActionClientItem> item = std::move(m_items[size_t(index)]);
    m_items.erase(m_items.begin() + index);
    // The taken entry is detached, so upward walks from it stop there.
    item->m_parent = nullptr;
    return item;
}

int TActionClients::IndexOf(const TActionClientItem *item) const
{
    // Matches by address; -1 when the entry is not in this list.
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == item)
            return int(i);
    return -1;
}

void TActionClients::CopySettingsAndItemsFrom(const TActionClients &other)
{
    CaptionOptions = other.CaptionOptions;
    AutoHotKeys = other.AutoHotKeys;
    HideUnused = other.HideUnused;
    SmallIcons = other.SmallIcons;
    Customizable = other.Customizable;
    // The existing entries are destroyed before the copies go in.
    m_items.clear();
    for (const auto &item : other.m_items)
        Insert(Count(), item->Clone());
}

QString TItemPath::ToString() const
{
    // Bar "MenuBarTest" with indexes 2, 0 gives "MenuBarTest/2/0".
    QString text = Bar;
    for (int index : Indexes)
        text += QLatin1Char('/') + QString::number(index);
    return text;
}

TItemPath TItemPath::FromString(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    TItemPath path{parts.value(0), {}};
    for (qsizetype i = 1; i < parts.size(); ++i) {
        bool ok = false;
        const int index = parts[i].toInt(&ok);
        // Any part that is not an integer, or is negative, makes the whole path empty, as "Bar/x"
        // does; "Bar" alone names the bar's own list.
        if (!ok || index < 0)
            return {};
        path.Indexes.append(index);
    }
    return path;
}

// No owner: this list is a top for upward walks.
TActionBarItem::TActionBarItem() : m_items(std::make_unique<TActionClients>()) {}

std::unique_ptr<TActionBarItem> TActionBarItem::Clone() const
{
    auto copy = std::make_unique<TActionBarItem>();
    copy->ActionBar = ActionBar;
    copy->m_items->CopySettingsAndItemsFrom(*m_items);
    if (m_contextItems)
        copy->EnsureContextItems().CopySettingsAndItemsFrom(*m_contextItems);
    copy->ChangesAllowed = ChangesAllowed;
    copy->Visible = Visible;
    copy->AutoSize = AutoSize;
    copy->Color = Color;
    return copy;
}

TActionClients &TActionBarItem::EnsureContextItems()
{
    if (!m_contextItems)
        m_contextItems = std::make_unique<TActionClients>();
    return *m_contextItems;
}

TActionBarItem &TActionBars::Add()
{
    m_bars.push_back(std::make_unique<TActionBarItem>());
    return *m_bars.back();
}

TActionBarItem *TActionBars::FindBar(const QString &barName)
{
    // The first entry with the name wins when names repeat.
    for (auto &bar : m_bars)
        if (bar->ActionBar == barName)
            return bar.get();
    return nullptr;
}

TActionClients *TActionBars::List(const TItemPath &path)
{
    TActionBarItem *bar = FindBar(path.Bar);
    // An empty name is refused even if some entry has an empty name.
    if (path.Bar.isEmpty() || !bar)
        return nullptr;
    TActionClients *list = &bar->Items();
    for (int index : path.Indexes) {
        if (index < 0 || index >= list->Count())
            return nullptr;
        // Each index goes down into that entry's sub-entries, never into its context list.
        list = &(*list)[index].Items();
    }
    return list;
}

TActionClientItem *TActionBars::Item(const TItemPath &path)
{
    if (path.IsList())
        return nullptr;
    // The last index picks the entry out of the list its parent path resolves to.
    TActionClients *list = List(path.Parent());
    const int index = path.Indexes.constLast();
    return list && index >= 0 && index < list->Count() ? &(*list)[index] : nullptr;
}

void TActionBars::SetCustomizing(bool on)
{
    // Changed only on a real change, so CustomizingChanged is not emitted twice for one state.
    if (m_customizing == on)
        return;
    m_customizing = on;
    emit CustomizingChanged(on);
}

void TActionBars::Assign(const TActionBars &other)
{
    SessionCount = other.SessionCount;
    ShowHints = other.ShowHints;
    HintShortCuts = other.HintShortCuts;
    Customizable = other.Customizable;
    // The customise state is not copied.
    m_bars.clear();
    for (const auto &bar : other.m_bars)
        m_bars.push_back(bar->Clone());
}

void TActionBars::CountUse(TActionClientItem &item) const
{
    for (TActionClientItem *entry = &item; entry;) {
        // -1 marks an entry not counted, and the cap at the largest int keeps the increment from
        // overflowing.
        if (entry->UsageCount != -1 && entry->UsageCount < std::numeric_limits<int>::max())
            ++entry->UsageCount;
        entry->LastSession = SessionCount;
        TActionClients *list = entry->ParentList();
        entry = list ? list->OwnerItem() : nullptr;
    }
}

TActionBarItem *TActionBars::BarOf(const TActionClients &list)
{
    const TActionClients *top = &list;
    // A context list of a bar has no owner, so the climb stops there and no bar's own list
    // matches; a detached list also gives null.
    while (top->OwnerItem() && top->OwnerItem()->ParentList())
        top = top->OwnerItem()->ParentList();
    for (auto &bar : m_bars)
        if (&bar->Items() == top)
            return bar.get();
    return nullptr;
}

bool TActionBars::MoveItem(TActionClients &fromList, int from, TActionClients &toList, int to)
{
    // `to` may equal the target's Count(), which appends.
    if (from < 0 || from >= fromList.Count() || to < 0 || to > toList.Count())
        return false;
    const TActionBarItem *bar = BarOf(fromList);
    // A list under no bar is judged by the entry's own flags alone.
    if (!(fromList[from].ChangesAllowed & caMove) || (bar && !(bar->ChangesAllowed & caMove)))
        return false;
    // An entry cannot go into its own submenu.
    for (const TActionClients *l = &toList; l; l = l->OwnerItem() ? l->OwnerItem()->ParentList() : nullptr)
        if (l->OwnerItem() == &fromList[from])
            return false;
    // With the target 7 lists deep and an entry 2 high, 7 + 2 = 9 exceeds 8 and the move is
    // refused.
    if (Depth(toList) + Height(fromList[from]) > MaxNesting)
        return false;
    // In one list, moving forward: once the entry is taken, later entries shift down one. From 1
    // to 3 in A B C D: taking B leaves A C D, inserting at 2 gives A C B D, so B stands before D
    // as asked.
    if (&fromList == &toList && to > from)
        --to;
    std::unique_ptr<TActionClientItem> item = fromList.Take(from);
    toList.Insert(to, std::move(item));
    NotifyChanged();
    return true;
}

bool TActionBars::RemoveItem(TActionClients &list, int index)
{
    if (index < 0 || index >= list.Count())
        return false;
    const TActionBarItem *bar = BarOf(list);
    if (!(list[index].ChangesAllowed & caDelete) || (bar && !(bar->ChangesAllowed & caDelete)))
        return false;
    // The taken entry is dropped here, destroying it and its sub-entries.
    list.Take(index);
    NotifyChanged();
    return true;
}

TActionClientItem *TActionBars::InsertAction(TActionClients &list, int index, TCustomAction *action)
{
    // No action: nothing is inserted and no change is told.
    if (!action)
        return nullptr;
    auto item = std::make_unique<TActionClientItem>();
    item->Action = action;
    item->ImageIndex = action->ImageIndex();
    item->ShortCut = action->ShortCut();
    TActionClientItem &added = list.Insert(index, std::move(item));
    NotifyChanged();
    return &added;
}

TActionClientItem *TActionBars::InsertSeparator(TActionClients &list, int index)
{
    auto item = std::make_unique<TActionClientItem>();
    // A "-" caption without an action is what IsSeparator recognises.
    item->Caption = QStringLiteral("-");
    TActionClientItem &added = list.Insert(index, std::move(item));
    NotifyChanged();
    return &added;
}
