// What the main window does when the session ends other than by its own close.
#pragma once

#include <functional>

class TSessionClient
{
public:
    virtual ~TSessionClient() = default;
    /*!
      The close query that a log-off or shutdown runs, before anyone knows
      whether the session really ends: it stores what a close stores, and
      the window stays. `mayTell` is asked before a failure is shown; empty,
      nothing is shown.
    */
    virtual void SessionCloseQuery(const std::function<bool()> &mayTell) = 0;
    /*!
      The program is ending without a close (the display is gone): stores
      what a close stores, showing and asking nothing.
    */
    virtual void SessionLost() = 0;
};
