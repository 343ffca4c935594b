// Fixed messages of the floating-point errors.
#include "platform/rtl/exceptions.h"

EOverflow::EOverflow() : EMathError("Floating point overflow") {}
EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}

void ThrowOverflow()
{
    throw EOverflow();
}
