#pragma once

// The pause length a pointer position asks for, X × 30 × Y, rounded once to single precision.
// A product that no float can hold, or that is not a number, is a FatalError.
float pace_product(float X, float Y);
