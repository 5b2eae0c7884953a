#pragma once
// The calculator's and the hands' name for an ordinary land: the long names
// shortened ("JALAN TUN RAZAK" reads "J. TUN RAZAK"), any other as it is.
#include <string>

std::string TownShortName(const std::string& townName);
