#include "qt/font_warm_up.h"

#include <system_error>

#ifdef DELOVAR_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace delovar::qt {

FontWarmUp::FontWarmUp() {
#ifdef DELOVAR_HAVE_FONTCONFIG
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration itself, later.
    }
#endif
}

void FontWarmUp::finish() {
    if (reader_.joinable()) reader_.join();
}

}  // namespace delovar::qt
