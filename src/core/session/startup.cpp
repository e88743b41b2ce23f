/*
 * Copies the build's values into the record; GmatQuantFirstTest is written 0 first, so it reads 1
 * only for GMAT Quantitative test 1 and never stays unset.
 */
#include "core/session/startup.h"

#include "core/session/session.h"

void configureSession(Session &s, BuildConfig config)
{
    s.TestKind = config.testKind;
    s.GmatQuantFirstTest = 0;
    s.TestNumber = config.testNumber;
    s.OfferMoreOnQuit = 0;
    if (s.TestKind == SectionKind::GmatQuant && s.TestNumber == 1)
        s.GmatQuantFirstTest = 1;
    s.ShowPrintButtons = 1;
    s.BlankLine = separators::kDoubleCrLf;
}
