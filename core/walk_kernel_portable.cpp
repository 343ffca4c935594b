// The emulating walk kernel built for this instruction set (flags in core/CMakeLists.txt).
#define KRZYWNIK_WALK_KERNEL walk_portable
#define KRZYWNIK_EXTENDED_OPS_ISA portable
#include "core/walk_kernel.inc"
