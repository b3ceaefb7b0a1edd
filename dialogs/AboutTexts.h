#pragma once

#include <string>

namespace tikirama {

// The texts of the About box. Lines are parted by CR LF, groups by an empty
// line. In the contact list a label and its value are parted by one tab, and
// a value's second line starts with a tab, so that the box can put every
// value in one column; addresses stand on lines of their own, so that no
// value is ever broken where the box wraps its lines.

// The description of the program with the ownership notice; the start-up
// puts it into GameSession::AboutText.
std::string ProgramAboutText();

// The maker's postal address, order lines, fax and electronic contacts.
std::string CompanyText();

// Where the maker's web site is.
std::string InternetText();

// The second title line of the About box, under the product title.
std::string AboutSubtitle();

// The version as the About box shows it after the product title ("v1.3"),
// from the build's version; the start-up puts it into GameSession::VersionText.
std::string ProgramVersionText();

}  // namespace tikirama
