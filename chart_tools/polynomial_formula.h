// A polynomial or its derivative written as a formula: "x³ − 4x + 1", for the chart's legend.
#pragma once

#include <string>
#include <vector>

// The derivative of that order (0 for the polynomial itself) of the polynomial with the
// coefficients c (highest power first), in UTF-8: each coefficient to 7 significant
// digits in the program's number text with that separator, the powers as superscripts,
// "−" for minus, ones and zero terms left out ("0" when every term is), and a "·"
// before x where a coefficient is in scientific notation ("1,5E20·x²").
std::string PolynomialFormula(const std::vector<double>& c, int order, char32_t separator);
