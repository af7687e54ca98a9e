#include <algorithm>

#include "core/file_widths.h"
#include "design/auto/ranked_design.h"
#include "design/interactions.h"
#include "platform/basic/conversions.h"
#include "platform/basic/text_file.h"

namespace kv {

namespace {

// The placement's view of the shared tables, with every lookup kept inside them.
class Placement {
  public:
    Placement(RankedDesignState& s, const Table2<uint8_t>& t64) : s_(s), t_(t64) {
        n_ = std::min<int>(s.AutoInterAvailable(1), s.NewAutoFactors.Empty() ? 0 : s.NewAutoFactors.Hi());
    }

    int Factors() const { return n_; }
    NewAutoFactorRec& F(int k) { return s_.NewAutoFactors(k); }
    std::string& C(int k) { return s_.NewAutoColumnContent(k); }

    bool Free(int c) { return c >= 1 && c <= kMaxColumns && C(c).empty(); }

    // The column carrying the interaction of columns p and q, or 0 when the table names none that could
    // hold it (a column with itself, or a value outside the array's columns).
    int InterColumn(int p, int q) const {
        if (p < 1 || p > kMaxColumns || q < 1 || q > kMaxColumns) return 0;
        const int c = t_(p, q);
        return (c >= 1 && c <= kMaxColumns && c != p && c != q) ? c : 0;
    }

    // The lowest factor whose trimmed name is `name`, or 0.
    int FactorNamed(const std::string& name) {
        for (int k = 1; k <= n_; ++k)
            if (TrimStr(F(k).Name) == name) return k;
        return 0;
    }

    void Give(int k, int c) {
        F(k).Column = static_cast<int16_t>(c);
        C(c) = F(k).Name;
    }

    // The lowest free column whose interaction with the placed factor's column is free too; the placed
    // factor is the first of the pair or the second, as the table is read in the pair's order.
    int PartnerFor(int placed, bool placedIsFirst) {
        for (int a = 1; a <= kMaxColumns; ++a)
            if (Free(a) && Free(placedIsFirst ? InterColumn(placed, a) : InterColumn(a, placed))) return a;
        return 0;
    }

  private:
    RankedDesignState& s_;
    const Table2<uint8_t>& t_;
    int n_ = 0;
};

void SplitEntry(const std::string& entry, NewAutoInterRec& rec) {
    const size_t p = entry.find(" x ");
    rec.Factor1 = TrimStr(entry.substr(0, p));
    rec.Factor2 = p == std::string::npos ? std::string() : TrimStr(entry.substr(p + 3));
    rec.Column = 0;
}

}  // namespace

std::string InteractionEntryText(const std::string& first, const std::string& second) {
    return first + "  x  " + second;
}

std::string InteractionColumnText(const NewAutoInterRec& i) { return i.Factor1 + " x " + i.Factor2; }

std::string InteractionColumnFactorName(const RankedDesignState& s, const NewAutoInterRec& i) {
    const std::string names = InteractionColumnText(i);
    if (Utf8Length(names) <= file_width::FactorName) return names;
    int first = 0, second = 0;
    const int factors =
        std::min<int>(s.AutoInterAvailable(1), s.NewAutoFactors.Empty() ? 0 : s.NewAutoFactors.Hi());
    for (int k = factors; k >= 1; --k) {
        if (s.NewAutoFactors(k).Name == i.Factor1) first = s.NewAutoFactors(k).Column;
        if (s.NewAutoFactors(k).Name == i.Factor2) second = s.NewAutoFactors(k).Column;
    }
    return InteractionColumnName(std::to_string(first), std::to_string(second));
}

std::string OccupiedColumnQuestion(const NewAutoInterRec& i) {
    return "<" + InteractionColumnText(i) + ">" +
           "\n\r\n\rThe Factors for this interaction have already been assigned and the interaction column "
           "is "
           "unavailable.  Do you wish to disregard this interaction?";
}

PlacementOutcome PlaceRankedInteractions(RankedDesignState& s, const std::vector<std::string>& entries,
                                         const Table2<uint8_t>& t64,
                                         const std::vector<int16_t>& disregarded) {
    Placement pl(s, t64);
    for (int k = 1; k <= kMaxColumns; ++k) pl.C(k).clear();
    for (int k = 1; k <= pl.Factors(); ++k) pl.F(k).Column = 0;
    for (int j = 1; j <= s.NewAutoInterCount && s.NewAutoInteractions.InBounds(j); ++j)
        s.NewAutoInteractions(j).Column = 0;

    const int m = static_cast<int>(std::min<size_t>(entries.size(), 32767));
    s.NewAutoInterCount = static_cast<int16_t>(m);
    if (m > 0) {
        s.NewAutoInteractions.ReDim(1, m);
        for (int e = 0; e < m; ++e) SplitEntry(entries[static_cast<size_t>(e)], s.NewAutoInteractions(e + 1));
    }

    for (int j = 1; j <= m; ++j) {
        NewAutoInterRec& inter = s.NewAutoInteractions(j);
        const int k1 = pl.FactorNamed(inter.Factor1);
        const int k2 = pl.FactorNamed(inter.Factor2);
        // A half that names no factor, or both halves naming one factor, leaves nothing to place.
        if (k1 == 0 || k2 == 0 || k1 == k2) continue;
        int p = pl.F(k1).Column, q = pl.F(k2).Column;
        if (p == 0 && q == 0) {
            for (int i = 1; i < kMaxColumns && p == 0; ++i) {
                if (!pl.Free(i)) continue;
                for (int a = i + 1; a <= kMaxColumns; ++a) {
                    if (pl.Free(a) && pl.Free(pl.InterColumn(i, a))) {
                        p = i;
                        q = a;
                        break;
                    }
                }
            }
            if (p == 0) continue;
            pl.Give(k1, p);
            pl.Give(k2, q);
        } else if (q == 0) {
            q = pl.PartnerFor(p, true);
            if (q == 0) continue;
            pl.Give(k2, q);
        } else if (p == 0) {
            p = pl.PartnerFor(q, false);
            if (p == 0) continue;
            pl.Give(k1, p);
        } else if (!pl.Free(pl.InterColumn(p, q))) {
            if (pl.InterColumn(p, q) == 0) continue;
            if (std::find(disregarded.begin(), disregarded.end(), j) != disregarded.end()) continue;
            return {true, static_cast<int16_t>(j)};
        }
        const int c = pl.InterColumn(p, q);
        pl.C(c) = InteractionColumnText(inter);
        inter.Column = static_cast<int16_t>(c);
    }

    // Factors in no interaction (or whose interaction found no room) fill the lowest free columns in the
    // order they were entered.
    int next = 1;
    for (int k = 1; k <= kMaxColumns; ++k) {
        if (!pl.C(k).empty()) continue;
        while (next <= pl.Factors() && pl.F(next).Column != 0) ++next;
        if (next > pl.Factors()) break;
        pl.Give(next, k);
    }
    return {};
}

}  // namespace kv
