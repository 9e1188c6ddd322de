#include "platform/program_path.h"

#include "platform/backend.h"

namespace platform {

CString ProgramPath() {
    return backend::ModulePath();
}

} // namespace platform
