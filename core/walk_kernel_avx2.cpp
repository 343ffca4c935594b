// The emulating walk kernel built for this instruction set (flags in core/CMakeLists.txt).
#define KRZYWNIK_WALK_KERNEL walk_avx2
#define KRZYWNIK_EXTENDED_OPS_ISA avx2
#include "core/walk_kernel.inc"
