// Compiled only to carry a precompiled header that other targets reuse (precompiled_headers.cmake).
