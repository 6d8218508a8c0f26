/*
 * Extends the gradient fill with a focal point, stored as one signed word after the matrix and
 * gradient.
 */
#include "swf/shapes/SWFFocalGradientFill.h"

#include <algorithm>
#include <cmath>

#include "base/Rounding.h"
#include "swf/BitsEngine.h"
#include "swf/Numeric.h"
#include "swf/shapes/SWFRecordCopy.h"

namespace brv {

namespace {
constexpr double kFocalScale = 255.0;
}  // namespace

void TSWFFocalGradientFill::Assign(const TSWFFillStyle& source) {
    AssignRecordMembers(*this, source);
}

void TSWFFocalGradientFill::ReadFromStream(TBitsEngine& be) {
    TSWFGradientFill::ReadFromStream(be);
    FocalPoint = static_cast<int16_t>(be.ReadWord());
}

void TSWFFocalGradientFill::WriteToStream(TBitsEngine& be) const {
    TSWFGradientFill::WriteToStream(be);
    // The base call has already written the type byte, which is this object's own FillStyleType.
    be.WriteWord(static_cast<uint16_t>(FocalPoint));
}

std::unique_ptr<TSWFFillStyle> TSWFFocalGradientFill::Clone() const {
    return CloneByAssign<TSWFFocalGradientFill, TSWFFillStyle>(*this);
}

void TSWFFocalGradientFill::SetFocalPointFraction(double f) {
    // NaN becomes 0 and the clamp comes before the cast, so the result fits int16_t. For 0.5 the
    // product 127.5 rounds to the even 128.
    const double scaled = std::isnan(f) ? 0.0 : std::clamp(f * kFocalScale, -255.0, 255.0);
    FocalPoint = static_cast<int16_t>(RoundHalfEven(scaled));
}

double TSWFFocalGradientFill::FocalPointFraction() const {
    // FocalPoint is kept as read and may exceed 255; 510 gives 2.0, which is cut to 1.
    return std::clamp(FocalPoint / kFocalScale, -1.0, 1.0);
}

}  // namespace brv
