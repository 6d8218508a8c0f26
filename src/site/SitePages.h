#pragma once
// Regenerating the working pages: after every successful build (the designer and the command
// line), after the HTML Topic dialog's OK and after a template choice, every page of the site is
// filled from its template into the program folder (index.html, page2.html ... page7.html, with
// the topic movies topicN_k.swf), next to the working movie temp.swf.
#include <array>
#include <string>

#include "site/SiteContext.h"
#include "site/SitePage.h"

namespace brv {

struct TBuildEnvironment;
class TProject;

// What the HTML editor and the HTML Topic dialog show after a regeneration.
struct TSitePagesView {
    struct TPageRadio {
        // "B<N>-<page file>[<template>]" for a page, "Button<N>-NonePage" for a button without one.
        std::string Caption;
        bool Visible = false;  // hidden for a button without a style
    };
    std::array<TPageRadio, kSitePageCount> Radios;  // htmleditorpage1 to htmleditorpage7
    std::array<bool, kSitePageCount> TopicTabs{};   // the page tabs of Thtmltopiceditform
};

// Fills every page of the site, and the home page from "_default" when no button makes one.
// Throws (the template or the file that failed) when a page cannot be written.
TSitePagesView RegenerateSitePages(const TProject& project, const TSiteContext& context);
// The same with the build's program folder, fonts, reporter, product settings and random source:
// what the designer and the command line call after each successful build.
TSitePagesView RegenerateSitePages(const TProject& project, const TBuildEnvironment& environment,
                                   TRandomSource& random);

}  // namespace brv
