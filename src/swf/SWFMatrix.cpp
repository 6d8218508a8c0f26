/*
 * Sets the matrix terms from floating-point values and reads them back. The scale and skew setters
 * convert to fixed point and turn on HasScale or HasRotate. SetRotate works out four new terms and
 * stores them through those setters, while SetTranslate stores its values as given and has no flag
 * to set.
 */
#include "swf/SWFMatrix.h"

#include <cmath>
#include <numbers>

#include "swf/Numeric.h"

namespace brv {

void TSWFMatrix::SetScale(double scaleX, double scaleY) {
    SetScaleX(scaleX);
    SetScaleY(scaleY);
}

void TSWFMatrix::SetSkew(double rotateSkew1, double rotateSkew0) {
    SetRotateSkew1(rotateSkew1);
    SetRotateSkew0(rotateSkew0);
}

// Applies the rotation after the existing scale and skew and leaves the translation as it is. On a
// new matrix, 90 degrees gives scales of about 0, RotateSkew1 of 1 and RotateSkew0 of -1, so x' =
// y and y' = -x.
void TSWFMatrix::SetRotate(double angle) {
    const double theta = angle * std::numbers::pi / 180.0;
    const double c = std::cos(theta), s = std::sin(theta);
    // A clear flag means identity terms, whatever the fields hold. All four old terms are read
    // before the setters overwrite them.
    const double sx = HasScale ? FixedToFloat(ScaleX) : 1.0;
    const double sy = HasScale ? FixedToFloat(ScaleY) : 1.0;
    const double r0 = HasRotate ? FixedToFloat(RotateSkew0) : 0.0;
    const double r1 = HasRotate ? FixedToFloat(RotateSkew1) : 0.0;
    SetScaleX(c * sx + s * r0);
    SetScaleY(c * sy - s * r1);
    SetRotateSkew1(s * sy + c * r1);
    SetRotateSkew0(-s * sx + c * r0);
}

void TSWFMatrix::SetTranslate(int32_t x, int32_t y) {
    TranslateX = x;
    TranslateY = y;
}

void TSWFMatrix::SetScaleX(double v) {
    ScaleX = FloatToFixed(v);
    HasScale = true;
}
void TSWFMatrix::SetScaleY(double v) {
    ScaleY = FloatToFixed(v);
    HasScale = true;
}
void TSWFMatrix::SetRotateSkew0(double v) {
    RotateSkew0 = FloatToFixed(v);
    HasRotate = true;
}
void TSWFMatrix::SetRotateSkew1(double v) {
    RotateSkew1 = FloatToFixed(v);
    HasRotate = true;
}
double TSWFMatrix::ScaleXf() const {
    return FixedToFloat(ScaleX);
}
double TSWFMatrix::ScaleYf() const {
    return FixedToFloat(ScaleY);
}
double TSWFMatrix::RotateSkew0f() const {
    return FixedToFloat(RotateSkew0);
}
double TSWFMatrix::RotateSkew1f() const {
    return FixedToFloat(RotateSkew1);
}

}  // namespace brv
