#include "output/print_job/text_factor_range.h"

#include <cmath>

#include "output/print_job/print_job_errors.h"

namespace tavo {

namespace {

// A little room for the decimal reals of the file.
constexpr double kSlack = 1e-9;

}  // namespace

ErrorCode check_text_factor(const Settings& s) {
  const double f = s.text_factor;
  const bool in_range = std::isfinite(f) && f >= kMinTextFactor - kSlack && f <= kMaxTextFactor + kSlack;
  return in_range ? kOk : kTextFactorOutOfRange;
}

}  // namespace tavo
