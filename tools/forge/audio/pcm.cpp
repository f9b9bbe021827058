#include "audio/pcm.h"

#include <algorithm>
#include <cmath>

namespace forge {

double Peak(const std::vector<float>& samples) {
  double peak = 0;
  for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  return peak;
}

void Normalise(std::vector<float>& samples, double peak) {
  const double current = Peak(samples);
  if (current <= 0) return;
  const double gain = peak / current;
  for (float& s : samples) s = static_cast<float>(s * gain);
}

}  // namespace forge
