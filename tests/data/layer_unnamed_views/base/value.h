/*
 * Defines a header-only function that returns the integer one.
 */
#pragma once
inline int Value() { return 1; }
