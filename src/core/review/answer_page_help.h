#pragma once

#include "core/session/section_kind.h"

#include <QString>

#include <optional>

// The answer page's column help, its link to the maker's pages and the
// resource page offered on Quit.
namespace answerpagehelp {

// The help exists in two wordings of the same content: the one the page
// opens with, and the one the help button puts up.
enum class Wording { PageBuild, HelpButton };

// The column help, lines joined by `lineBreak` (CR LF on the answer page).
QString helpText(Wording wording, const QString &lineBreak);

inline const QString kOpenHelpCaption = QStringLiteral("How to use this page");
inline const QString kClearHelpCaption = QStringLiteral("Clear Help");

// The button to the maker's pages, shown for the first test of the math
// sections only.
struct GetMore {
    QString caption;
    QString address;
};
inline const QString kGetMoreDesignCaption = QStringLiteral("Download more GMAT tests and interpret your score");
std::optional<GetMore> getMore(SectionKind testKind, int testNumber);
// Said when no browser could be started: the address, for the candidate to
// copy.
QString pageNotOpened(const QString &address);
inline const QString kPageNotOpenedTitle = QStringLiteral("Page not opened");

// The resource page offered after "Are you sure you want to quit?" when the
// build asks for it (OfferMoreOnQuit) in the first test of a math section.
struct QuitOffer {
    QString question;
    QString address;
};
std::optional<QuitOffer> quitOffer(SectionKind testKind, int testNumber, int offerMoreOnQuit);

} // namespace answerpagehelp
