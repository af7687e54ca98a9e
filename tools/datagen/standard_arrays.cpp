#include "datagen/standard_arrays.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/basic/vb_error.h"

namespace kv {

int OrthogonalArray::Level(int trial, int column) const {
    if (trial < 1 || trial > rows || column < 1 || column > columns) RaiseError(kErrSubscript);
    return cells[static_cast<size_t>((trial - 1) * columns + (column - 1))];
}

void OrthogonalArray::SetLevel(int trial, int column, int level) {
    if (trial < 1 || trial > rows || column < 1 || column > columns) RaiseError(kErrSubscript);
    cells[static_cast<size_t>((trial - 1) * columns + (column - 1))] = static_cast<uint8_t>(level);
}

int OrthogonalArray::LevelCount(int column) const {
    int highest = 0;
    for (int t = 1; t <= rows; ++t) highest = std::max(highest, Level(t, column));
    return highest;
}

namespace {

// The small finite fields the arrays are built over. Elements are codes 0 to q - 1: residues for a prime q,
// bit patterns of polynomials over GF(2) for q = 4 and 8, so that addition there is exclusive or and a
// four-level code splits into two two-level columns bit by bit.
class Field {
  public:
    explicit Field(int q) : q_(q) {
        if (q == 4) modulus_ = 0b111;   // x^2 + x + 1
        if (q == 8) modulus_ = 0b1011;  // x^3 + x + 1
    }
    int Size() const { return q_; }
    int Add(int a, int b) const { return modulus_ ? (a ^ b) : (a + b) % q_; }
    int Mul(int a, int b) const {
        if (!modulus_) return (a * b) % q_;
        int product = 0;
        for (; b; b >>= 1) {
            if (b & 1) product ^= a;
            a <<= 1;
            if (a & q_) a ^= modulus_;
        }
        return product;
    }

  private:
    int q_;
    int modulus_ = 0;
};

int Power(int base, int exponent) {
    int p = 1;
    while (exponent-- > 0) p *= base;
    return p;
}

// The linear forms on n variables over GF(q), one per column, in the customary column order: for each
// variable x_k in turn, x_k itself and then x_k plus every non-zero combination of the earlier variables,
// counted with the coefficient of x_1 changing fastest. Over GF(2) this makes column j the form whose
// coefficients are the bits of j, which is why two-level interactions are exclusive ors of column numbers.
std::vector<std::vector<int>> LinearForms(int q, int n) {
    std::vector<std::vector<int>> forms;
    for (int k = 0; k < n; ++k) {
        for (int w = 0; w < Power(q, k); ++w) {
            std::vector<int> coefficients(static_cast<size_t>(n), 0);
            coefficients[static_cast<size_t>(k)] = 1;
            for (int i = 0, rest = w; i < k; ++i, rest /= q) coefficients[static_cast<size_t>(i)] = rest % q;
            forms.push_back(std::move(coefficients));
        }
    }
    return forms;
}

// The digits of a run number in base q, most significant first: the first variable changes slowest, so
// trial 1 has every variable 0 and every level 1.
std::vector<int> Digits(int run, int q, int n) {
    std::vector<int> digits(static_cast<size_t>(n));
    for (int i = n - 1; i >= 0; --i, run /= q) digits[static_cast<size_t>(i)] = run % q;
    return digits;
}

int Evaluate(const Field& f, const std::vector<int>& form, const std::vector<int>& x) {
    int value = 0;
    for (size_t i = 0; i < form.size(); ++i) value = f.Add(value, f.Mul(form[i], x[i]));
    return value;
}

OrthogonalArray NewArray(const std::string& name, int rows, int columns) {
    OrthogonalArray a;
    a.name = name;
    a.rows = rows;
    a.columns = columns;
    a.cells.assign(static_cast<size_t>(rows * columns), 0);
    return a;
}

// q^n runs, one column per linear form.
OrthogonalArray LinearFormArray(const std::string& name, int q, int n) {
    const Field f(q);
    const auto forms = LinearForms(q, n);
    OrthogonalArray a = NewArray(name, Power(q, n), static_cast<int>(forms.size()));
    for (int t = 1; t <= a.rows; ++t) {
        const auto x = Digits(t - 1, q, n);
        for (int c = 1; c <= a.columns; ++c)
            a.SetLevel(t, c, 1 + Evaluate(f, forms[static_cast<size_t>(c - 1)], x));
    }
    return a;
}

// A difference scheme over GF(q): a table whose every two columns differ by each field element equally
// often. Developing it over the runs of a q^m factorial gives an orthogonal array.
struct DifferenceScheme {
    int rowCount;
    int columnCount;
    int (*value)(int row, int column);
};

// Runs are (scheme row r, point u of GF(q)^m), r changing slowest. The scheme row splits into a two-level
// factor (r / s) and an s-level factor (r mod s), which become columns 1 and 2. Then, for each linear form
// l on u in the customary order and each scheme column j: l(u) + D(r, j).
OrthogonalArray DevelopScheme(const std::string& name, int q, int m, int s, const DifferenceScheme& d) {
    const Field f(q);
    const auto forms = LinearForms(q, m);
    const int points = Power(q, m);
    OrthogonalArray a =
        NewArray(name, d.rowCount * points, 2 + static_cast<int>(forms.size()) * d.columnCount);
    for (int t = 1; t <= a.rows; ++t) {
        const int r = (t - 1) / points;
        const auto u = Digits((t - 1) % points, q, m);
        a.SetLevel(t, 1, 1 + r / s);
        a.SetLevel(t, 2, 1 + r % s);
        int c = 3;
        for (const auto& form : forms) {
            const int lu = Evaluate(f, form, u);
            for (int j = 0; j < d.columnCount; ++j) a.SetLevel(t, c++, 1 + f.Add(lu, d.value(r, j)));
        }
    }
    return a;
}

// The classic six-row difference scheme over GF(3) behind the 18- and 54-run arrays; in this row and
// column order it develops into the customary L18.
int SixRowSchemeGF3(int row, int column) {
    static constexpr std::array<std::array<int, 6>, 6> kScheme = {{
        {0, 0, 0, 0, 0, 0},
        {0, 0, 1, 1, 2, 2},
        {0, 1, 0, 2, 1, 2},
        {0, 2, 2, 1, 1, 0},
        {0, 1, 2, 0, 2, 1},
        {0, 2, 1, 2, 0, 1},
    }};
    return kScheme[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

// An eight-row difference scheme over GF(4): row r and column j are elements of GF(8), the entry is the
// top two bits of their product. For j different from j', the difference (j xor j') * r runs once through
// GF(8) as r does, and its top two bits take each of the four values twice.
int EightRowSchemeGF4(int row, int column) { return Field(8).Mul(column, row) >> 1; }

// Plackett and Burman's twelve runs: a constant run and the eleven cyclic shifts of the sign pattern of the
// quadratic residues modulo 11 (2 for a residue or 0, else 1), arranged as the Taguchi tables print them.
OrthogonalArray TwelveRunArray() {
    auto cyclic = [](int run, int column) {  // run 0 constant, run i the shift by i - 1
        if (run == 0) return 1;
        const int k = ((column - (run - 1)) % 11 + 11) % 11;
        const bool residue = k == 0 || k == 1 || k == 3 || k == 4 || k == 5 || k == 9;
        return residue ? 2 : 1;
    };
    static constexpr std::array<int, 12> kRunOrder = {0, 6, 5, 4, 2, 10, 3, 11, 7, 9, 8, 1};
    static constexpr std::array<int, 11> kColumnOrder = {0, 1, 2, 7, 4, 10, 3, 6, 9, 5, 8};
    OrthogonalArray a = NewArray("L12", 12, 11);
    for (int t = 1; t <= 12; ++t)
        for (int c = 1; c <= 11; ++c)
            a.SetLevel(
                t, c,
                cyclic(kRunOrder[static_cast<size_t>(t - 1)], kColumnOrder[static_cast<size_t>(c - 1)]));
    return a;
}

std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
    return out;
}

}  // namespace

const std::vector<std::string>& StandardArrayNames() {
    static const std::vector<std::string> kNames = {"L4",  "L8",  "L9",  "L12", "L16", "M16", "L18",
                                                    "L27", "L32", "M32", "L54", "L64", "L81"};
    return kNames;
}

OrthogonalArray BuildStandardArray(const std::string& name) {
    if (name == "L4") return LinearFormArray(name, 2, 2);
    if (name == "L8") return LinearFormArray(name, 2, 3);
    if (name == "L16") return LinearFormArray(name, 2, 4);
    if (name == "L32") return LinearFormArray(name, 2, 5);
    if (name == "L64") return LinearFormArray(name, 2, 6);
    if (name == "L9") return LinearFormArray(name, 3, 2);
    if (name == "L27") return LinearFormArray(name, 3, 3);
    if (name == "L81") return LinearFormArray(name, 3, 4);
    if (name == "M16") return LinearFormArray(name, 4, 2);
    if (name == "L12") return TwelveRunArray();
    if (name == "L18") return DevelopScheme(name, 3, 1, 3, {6, 6, SixRowSchemeGF3});
    if (name == "L54") return DevelopScheme(name, 3, 2, 3, {6, 6, SixRowSchemeGF3});
    // The scheme's column 0 is all zeros, so column 3 is the plain fast four-level factor.
    if (name == "M32") return DevelopScheme(name, 4, 1, 4, {8, 8, EightRowSchemeGF4});
    throw std::invalid_argument("no standard array named " + name);
}

std::string ArrayFileText(const OrthogonalArray& array) {
    std::string text = std::to_string(array.rows) + "," + std::to_string(array.columns) + "\r\n";
    for (int t = 1; t <= array.rows; ++t) {
        std::vector<std::string> levels;
        for (int c = 1; c <= array.columns; ++c) levels.push_back(std::to_string(array.Level(t, c)));
        text += Join(levels, ",") + "\r\n";
    }
    return text;
}

int TwoLevelInteractionColumn(int a, int b) { return a ^ b; }

std::string InteractionTable64Text() {
    std::string text;
    for (int i = 1; i <= 63; ++i) {
        std::vector<std::string> row;
        for (int j = 1; j <= 63; ++j) {
            const int v = TwoLevelInteractionColumn(i, j);
            row.push_back((v < 10 ? " " : "") + std::to_string(v));  // aligned columns for the reader's eye
        }
        text += Join(row, ",") + "\r\n";
    }
    return text;
}

std::vector<int> ThreeLevelInteractionColumns() {
    // Columns of L27 as linear forms over GF(3); the interaction of forms v and w is carried by the
    // columns proportional to v + w and v + 2w.
    const Field f(3);
    const auto forms = LinearForms(3, 3);
    auto columnOf = [&](const std::vector<int>& v) {
        for (size_t k = 0; k < forms.size(); ++k) {
            for (int lambda = 1; lambda <= 2; ++lambda) {
                bool same = true;
                for (size_t i = 0; i < v.size(); ++i) same = same && f.Mul(lambda, forms[k][i]) == v[i];
                if (same) return static_cast<int>(k) + 1;
            }
        }
        throw std::logic_error("interaction outside the array");
    };
    std::vector<int> values;
    for (int i = 2; i <= 13; ++i) {
        for (int j = 1; j < i; ++j) {
            std::array<int, 2> pair{};
            for (int lambda = 1; lambda <= 2; ++lambda) {
                std::vector<int> v(3);
                for (size_t k = 0; k < 3; ++k)
                    v[k] = f.Add(forms[static_cast<size_t>(i - 1)][k],
                                 f.Mul(lambda, forms[static_cast<size_t>(j - 1)][k]));
                pair[static_cast<size_t>(lambda - 1)] = columnOf(v);
            }
            std::sort(pair.begin(), pair.end());
            values.insert(values.end(), pair.begin(), pair.end());
        }
    }
    return values;
}

std::string ThreeLevelInteractionText() {
    const auto values = ThreeLevelInteractionColumns();
    std::string text;
    size_t next = 0;
    for (int i = 2; i <= 13; ++i) {
        std::vector<std::string> pairs;
        for (int j = 1; j < i; ++j, next += 2)
            pairs.push_back(std::to_string(values[next]) + "," + std::to_string(values[next + 1]));
        text += Join(pairs, ", ") + "\r\n";
    }
    return text;
}

std::vector<InstalledDataFile> InstalledDataFiles() {
    std::vector<InstalledDataFile> files;
    for (const auto& name : StandardArrayNames())
        files.push_back({"DATA-" + name, ArrayFileText(BuildStandardArray(name))});
    files.push_back({"DATA-T64", InteractionTable64Text()});
    files.push_back({"DATA-2TB", ThreeLevelInteractionText()});
    return files;
}

}  // namespace kv
