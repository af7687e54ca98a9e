// The installed help files (data/KVW.hlp and data/KVWSCREN.hlp, folders of topics): every Help menu item
// finds its topic, every topic is listed in the contents, every link leads to a topic that exists, and every
// keyword of the search index leads to one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string HelpFolder(const std::string& file) {
    const char* root = std::getenv("KV_SOURCE_DIR");
    if (root && *root) return std::string(root) + "/data/" + file + "/";
    const std::string here = __FILE__;
    return here.substr(0, here.rfind("/tests/")) + "/data/" + file + "/";
}

std::string Read(const std::string& folder, const std::string& name) {
    std::ifstream in(folder + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A topic exists when its file holds a titled HTML page with a heading.
bool IsTopic(const std::string& folder, const std::string& name) {
    const std::string page = Read(folder, name);
    return page.find("<title>") != std::string::npos && page.find("<h1>") != std::string::npos;
}

// The pages of a help folder: the contents and every numbered topic.
std::set<std::string> Pages(const std::string& folder) {
    std::set<std::string> pages;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".html") pages.insert(entry.path().filename().string());
    return pages;
}

std::set<std::string> Links(const std::string& folder, const std::string& page) {
    const std::string text = Read(folder, page);
    const std::regex link("href=\"([^\"]+)\"");
    std::set<std::string> links;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator(); ++it)
        links.insert((*it)[1]);
    return links;
}

TEST(MainHelp, EveryHelpMenuTopicExists) {
    const std::string folder = HelpFolder("KVW.hlp");
    // About the program, the Taguchi approach, search, getting started, about the maker, acknowledgements.
    for (int context : {2, 8, 25, 63, 68, 69})
        EXPECT_TRUE(IsTopic(folder, std::to_string(context) + ".html")) << context;
    EXPECT_TRUE(IsTopic(folder, "contents.html"));
}

class HelpFolderTest : public ::testing::TestWithParam<const char*> {};

TEST_P(HelpFolderTest, ContentsListEveryTopicAndLinksAndKeywordsLeadToTopics) {
    const std::string folder = HelpFolder(GetParam());
    const std::set<std::string> pages = Pages(folder);
    ASSERT_TRUE(pages.count("contents.html"));
    const std::set<std::string> listed = Links(folder, "contents.html");
    for (const std::string& page : pages) {
        EXPECT_TRUE(IsTopic(folder, page)) << page;
        if (page != "contents.html") {
            EXPECT_TRUE(listed.count(page)) << page << " is not in the contents";
        }
        for (const std::string& target : Links(folder, page))
            EXPECT_TRUE(IsTopic(folder, target)) << page << " links to " << target;
    }
    std::istringstream index(Read(folder, "index.txt"));
    std::string line;
    int keywords = 0;
    while (std::getline(index, line)) {
        const size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        EXPECT_GT(tab, 0u) << line;
        EXPECT_TRUE(IsTopic(folder, line.substr(tab + 1) + ".html")) << line;
        ++keywords;
    }
    EXPECT_GT(keywords, 0);
}

INSTANTIATE_TEST_SUITE_P(Installed, HelpFolderTest, ::testing::Values("KVW.hlp", "KVWSCREN.hlp"),
                         [](const auto& tp) { return tp.index == 0 ? "MainHelp" : "ScreenHelp"; });

}  // namespace
