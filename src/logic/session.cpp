/*
 * Hands out the program's one Session, built on first call.
 */
#include "logic/session.h"

namespace logic {

Session &session()
{
    static Session s;
    return s;
}

} // namespace logic
