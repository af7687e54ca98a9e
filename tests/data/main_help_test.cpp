// The main help file (data/KVW.hlp, a folder of topics): every Help menu item finds its topic, the contents
// link only to topics that exist, and every keyword of the search index leads to one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

std::string HelpFolder() {
    const char* root = std::getenv("KV_SOURCE_DIR");
    if (root && *root) return std::string(root) + "/data/KVW.hlp/";
    const std::string here = __FILE__;
    return here.substr(0, here.rfind("/tests/")) + "/data/KVW.hlp/";
}

std::string Read(const std::string& name) {
    std::ifstream in(HelpFolder() + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A topic exists when its file holds a titled HTML page with a heading.
bool IsTopic(const std::string& name) {
    const std::string page = Read(name);
    return page.find("<title>") != std::string::npos && page.find("<h1>") != std::string::npos;
}

TEST(MainHelp, EveryHelpMenuTopicExists) {
    // About the program, the Taguchi approach, search, getting started, about the maker, acknowledgements.
    for (int context : {2, 8, 25, 63, 68, 69})
        EXPECT_TRUE(IsTopic(std::to_string(context) + ".html")) << context;
    EXPECT_TRUE(IsTopic("contents.html"));
}

TEST(MainHelp, LinksAndSearchKeywordsLeadToExistingTopics) {
    for (const char* page :
         {"contents.html", "2.html", "8.html", "25.html", "63.html", "68.html", "69.html"}) {
        const std::string text = Read(page);
        const std::regex link("href=\"([^\"]+)\"");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator();
             ++it)
            EXPECT_TRUE(IsTopic((*it)[1])) << page << " links to " << (*it)[1];
    }
    std::istringstream index(Read("index.txt"));
    std::string line;
    int keywords = 0;
    while (std::getline(index, line)) {
        const size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        EXPECT_GT(tab, 0u) << line;
        EXPECT_TRUE(IsTopic(line.substr(tab + 1) + ".html")) << line;
        ++keywords;
    }
    EXPECT_GT(keywords, 0);
}

}  // namespace
