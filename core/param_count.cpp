#include "param_count.h"

#include "extended.h"

TParamCountStatus ParamCount(double An, double Ak, double Da, int32_t& count)
{
    const Extended quotient = (static_cast<Extended>(Ak) - An) / Da + 1.0;
    if (!IsFinite(quotient))
        return pcUndefined;
    // Range test before the conversion: truncating an out-of-range real is undefined.
    if (quotient >= 2147483648.0 || quotient <= -2147483649.0)
        return pcOutOfRange;
    const auto truncated = static_cast<int32_t>(quotient);
    if (truncated < 0)
        return pcNegative;
    count = truncated;
    return pcOk;
}
