// Out-of-line raise of the overflow error, so that StoreDouble stays small enough to inline.
#include "platform/rtl/extended.h"

#include "platform/rtl/exceptions.h"

void ThrowOverflow()
{
    throw EOverflow();
}
