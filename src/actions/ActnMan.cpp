/*
 * Keeps an ordered list of actions that it does not own, and runs their update and execute steps
 * against a host. AddAction stamps each action with this manager and drops it from the list once
 * it is destroyed. The destructor clears the stamp on actions that are still alive. ExecuteAction
 * always runs UpdateAction first, then the auto-check toggle, then the handler or target, guarding
 * the action with a QPointer. Keys go through ShortCutAction and then IsShortCut, and only the
 * first action that has the key decides.
 */
#include "actions/ActnMan.h"

#include "actions/ActnBars.h"
#include "actions/ActnList.h"
#include "shell/Trace.h"

#include <QPointer>

TActionManager::TActionManager(QObject *owner) : QObject(owner), m_actionBars(new TActionBars(this)) {}

TActionManager::~TActionManager()
{
    // Actions that outlive the manager lose their pointer back to it, so they are not left
    // pointing at a freed manager.
    for (TCustomAction *action : std::as_const(m_actions))
        if (action->m_actionList == this)
            action->m_actionList = nullptr;
}

void TActionManager::AddAction(TCustomAction *action)
{
    // An action can be listed in only one manager at a time, and only once.
    Q_ASSERT(action && !action->m_actionList);
    action->m_actionList = this;
    m_actions.append(action);
    // By the time destroyed() is sent the object is no longer a TCustomAction: compare addresses only.
    connect(action, &QObject::destroyed, this, [this, action] { m_actions.removeAll(action); });
}

TCustomAction *TActionManager::FindAction(const QString &name) const
{
    for (TCustomAction *action : m_actions)
        if (action->Name() == name)
            return action;
    return nullptr;
}

QStringList TActionManager::Categories() const
{
    QStringList result;
    for (const TCustomAction *action : m_actions)
        if (!result.contains(action->Category()))
            result.append(action->Category());
    return result;
}

bool TActionManager::UpdateAction(TCustomAction &action)
{
    // No manager-level or application-level update handler exists in this program.
    bool handled = false;
    if (action.OnUpdate) {
        action.OnUpdate(&action);
        handled = true;
    } else {
        handled = action.UpdateTarget(m_host);
    }
    // When nothing took the update, an enabled action that disables when unhandled stays enabled
    // only if it has an OnExecute handler. One with neither handler nor taking target turns
    // disabled.
    if (!handled && action.Enabled() && action.DisablesWhenUnhandled())
        action.SetEnabled(bool(action.OnExecute));
    return handled;
}

bool TActionManager::ExecuteAction(TCustomAction &action)
{
    if (State != TActionListState::asNormal)
        return false;
    // A handler may free the form, and with it the action and this manager.
    QPointer<TCustomAction> guard(&action);
    // The update can change Enabled and Checked, so it must run before both are read below.
    UpdateAction(action);
    if (!guard)
        return false;
    // With AutoCheck, an action that is unchecked or outside a group (GroupIndex 0) flips. An
    // action in group 2 that is already checked stays checked, so clicking a chosen radio item
    // keeps it chosen.
    if (action.Enabled() && action.AutoCheck() && !(action.Checked() && action.GroupIndex() > 0))
        action.SetChecked(!action.Checked());
    if (!action.Enabled())
        return false;
    bool handled = false;
    if (action.OnExecute) {
        action.OnExecute(&action);
        handled = true;
    } else {
        handled = action.ExecuteTarget(m_host);
    }
    // The handler may have freed the action, so the signal goes out only while the guard still
    // holds it; `handled` is returned either way.
    if (guard) {
        qCDebug(lcActions, "executed %s", qUtf8Printable(action.Name()));
        emit ActionExecuted(&action);
    }
    return handled;
}

TCustomAction *TActionManager::ShortCutAction(TShortCut key, TShortCutResult *result)
{
    TShortCutResult found = TShortCutResult::NotFound;
    TCustomAction *taker = nullptr;
    for (TCustomAction *action : std::as_const(m_actions)) {
        // Key 0 matches nothing, so it always ends as NotFound.
        if (key == 0 || !action->HasShortCut(key))
            continue;
        // Only the first action with the key is asked; a disabled one lets it go on.
        found = TShortCutResult::Refused;
        if (State == TActionListState::asNormal) {
            QPointer<TCustomAction> guard(action);
            UpdateAction(*action);
            if (guard && action->Enabled()) {
                found = TShortCutResult::Executed;
                taker = action;
            }
        }
        // The search stops at the first action with the key whatever happened to it. In a
        // suspended state the result stays Refused and no action is returned.
        break;
    }
    if (result)
        *result = found;
    return taker;
}

TShortCutResult TActionManager::IsShortCut(TShortCut key)
{
    TShortCutResult result = TShortCutResult::NotFound;
    TCustomAction *action = ShortCutAction(key, &result);
    if (!action)
        return result;
    // Executing updates the action a second time. Refused also covers a target that did not take
    // the execute.
    return ExecuteAction(*action) ? TShortCutResult::Executed : TShortCutResult::Refused;
}

void TActionManager::ApplyHintRule()
{
    for (int i = 0; i < ActionCount(); ++i) {
        TCustomAction *action = Actions(i);
        // Only TAction and kinds derived from it get the rule; other kinds keep their hint.
        if (dynamic_cast<TAction *>(action))
            action->SetHint(action->Caption() + QLatin1Char('|') + action->Caption());
    }
}

void TActionManager::UncheckGroup(const TCustomAction &checked)
{
    // A GroupIndex of zero or below means no radio group, so nothing is unchecked.
    if (checked.GroupIndex() <= 0)
        return;
    for (TCustomAction *action : std::as_const(m_actions))
        if (action != &checked && action->GroupIndex() == checked.GroupIndex())
            action->SetChecked(false);
}
