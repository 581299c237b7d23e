/*
 * One Routes table for the whole run, created on first use.
 */
#include "platform/navigation.h"

namespace nav {

Routes &routes()
{
    static Routes r;
    return r;
}

} // namespace nav
