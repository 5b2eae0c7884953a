/*
 * Checks for plain file names; the leading-dot test also refuses "." and "..".
 */
#include "DataFolder.h"

namespace kt {

bool DataFolder::IsPlainName(const std::string& name) {
    return !name.empty() && name[0] != '.' && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace kt
