// The root and residual fields show every double whole, inside their width.

#include <QImage>

#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

#include "bisection.h"
#include "gui_test_support.h"
#include "window_fixture.h"

namespace {

// Whether the field shows its text whole: a text wider than the field scrolls
// when the cursor goes to its end, so the field looks different there.
bool ShowsWholeText(TEdit* edit)
{
    edit->setCursorPosition(0);
    const QImage atStart = edit->grab().toImage();
    edit->setCursorPosition(static_cast<int>(edit->text().size()));
    const QImage atEnd = edit->grab().toImage();
    edit->setCursorPosition(0);
    return atStart == atEnd;
}

// The significant digits a shown number has (its mantissa's digits without
// leading zeros).
int SignificantDigits(const QString& text)
{
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    int digits = 0;
    bool leading = true;
    for (const QChar ch : text.left(e < 0 ? text.size() : e)) {
        if (!ch.isDigit())
            continue;
        if (leading && ch == QLatin1Char('0'))
            continue;
        leading = false;
        ++digits;
    }
    return std::max(digits, 1);
}

struct TShownValue {
    const char* name;
    double value;
};

// The root and the residual the stored inputs give.
std::pair<double, double> StoredRootAndResidual()
{
    double root = 0, residual = 0;
    BisectRoot(0, 8, 0.00001, 50, root, residual);
    return {root, residual};
}

const TShownValue kValues[] = {
    {"residual of the stored inputs", StoredRootAndResidual().second},
    {"root of the stored inputs", StoredRootAndResidual().first},
    {"largest", DBL_MAX},
    {"largest negative", -DBL_MAX},
    {"smallest normal", DBL_MIN},
    {"smallest normal negative", -DBL_MIN},
    {"smallest subnormal", std::numeric_limits<double>::denorm_min()},
    {"subnormal", -1.2345678901234567e-310},
    {"negative zero", -0.0},
    {"1e-300", 1e-300},
    {"long fixed", -123456.78901234567},
    {"eleven integer digits", -98765432109.87654},
    {"not a number", std::numeric_limits<double>::quiet_NaN()},
    {"infinity", std::numeric_limits<double>::infinity()},
    {"negative infinity", -std::numeric_limits<double>::infinity()},
};

class ResultFields : public MainWindow {};

TEST_F(ResultFields, ShowEveryDoubleWholeAndAsCloseAsTheFieldAllows)
{
    for (TEdit* edit : {Form1->Edit11, Form1->Edit12}) {
        ASSERT_EQ(edit->width(), 153);
        EXPECT_GT(edit->TextRoomWidth(), 153 - 20) << "room for the text, frame and margins taken off";
        for (const TShownValue& c : kValues) {
            SCOPED_TRACE(c.name);
            edit->SetFloat(c.value, ffGeneral, 10, 6);
            const QString text = edit->GetText();
            EXPECT_LE(edit->fontMetrics().horizontalAdvance(text), edit->TextRoomWidth()) << text.toStdString();
            EXPECT_TRUE(ShowsWholeText(edit)) << text.toStdString();
            if (std::isnan(c.value) || std::isinf(c.value)) {
                EXPECT_EQ(text, FloatToStrF(c.value, ffGeneral, 10, 6));
                continue;
            }
            // The text reads back as the value rounded to the digits shown.
            const int digits = SignificantDigits(text);
            EXPECT_EQ(FloatToStrF(StrToFloat(text), ffGeneral, digits, 0), FloatToStrF(c.value, ffGeneral, digits, 0))
                << text.toStdString();
            // Ten digits wherever ten digits with a short exponent fit.
            const QString tenDigits = FloatToStrF(c.value, ffGeneral, 10, 0);
            if (edit->TextFits(tenDigits)) {
                EXPECT_EQ(StrToFloat(text), StrToFloat(tenDigits)) << text.toStdString();
            }
        }
    }
}

TEST_F(ResultFields, KeepTheRequestedFormWhereItFits)
{
    Form1->Edit11->SetFloat(1.31597137451171875, ffGeneral, 10, 6);
    EXPECT_EQ(Form1->Edit11->GetText(), Localized("1,315971375"));
    Form1->Edit11->SetFloat(2.5e-10, ffGeneral, 10, 6);
    EXPECT_EQ(Form1->Edit11->GetText(), Localized("2,5E-000010"));
    Form1->Edit11->SetFloat(-0.0, ffGeneral, 10, 6);
    EXPECT_EQ(Form1->Edit11->GetText(), "0");
}

TEST_F(ResultFields, TheStoredInputsShowTheWholeResidualToTenDigits)
{
    EnterInputs(TInputs{});
    ASSERT_EQ(Click(Form1->Button2), "");
    EXPECT_EQ(Form1->Edit11->GetText(), Localized("1,315971375"));
    EXPECT_EQ(Form1->Edit12->GetText(), Localized("-5,680720199E-6"));
    EXPECT_TRUE(ShowsWholeText(Form1->Edit12));
}

TEST_F(ResultFields, TheFullExponentFormWouldBeCut)
{
    // The check above sees a cut text: the residual in the grid's exponent form.
    Form1->Edit12->SetText(Localized("-5,680720199E-000006"));
    EXPECT_FALSE(ShowsWholeText(Form1->Edit12));
    EXPECT_FALSE(Form1->Edit12->TextFits(Form1->Edit12->GetText()));
}

} // namespace
