#pragma once
// The MATRIX record: x' = ScaleX*x + RotateSkew1*y + TranslateX, y' = RotateSkew0*x + ScaleY*y +
// TranslateY. Scale and rotate/skew terms are 16.16 fixed point, translations twips.
#include <cstdint>

namespace brv {

class TSWFMatrix {
  public:
    bool HasScale = false;
    bool HasRotate = false;
    int32_t ScaleX = 0, ScaleY = 0;            // 16.16
    int32_t RotateSkew1 = 0, RotateSkew0 = 0;  // 16.16
    int32_t TranslateX = 0, TranslateY = 0;    // twips

    void SetScale(double scaleX, double scaleY);
    void SetSkew(double rotateSkew1, double rotateSkew0);
    // Rotates the current matrix by `angle` degrees (counter-clockwise on screen).
    void SetRotate(double angle);
    void SetTranslate(int32_t x, int32_t y);
    void SetScaleX(double v);
    void SetScaleY(double v);
    void SetRotateSkew0(double v);
    void SetRotateSkew1(double v);
    double ScaleXf() const;
    double ScaleYf() const;
    double RotateSkew0f() const;
    double RotateSkew1f() const;
    void Assign(const TSWFMatrix& source) { *this = source; }

    bool operator==(const TSWFMatrix&) const = default;
};

}  // namespace brv
