#include "gui/g_util/data_space_utils.hpp"

#include <array>
#include <cfloat>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "host/Session.hpp"
#include "tests/support/testing.hpp"

namespace gui_objects::data_space_utils {
namespace {

using Limits = std::array<std::array<double, 2>, 3>;
using Flags = std::array<bool, 3>;

struct Axes : test::NullAxisLimitsProxy, test::NullRenderLimitsProxy {
  double getRenderLimit(int axis, int index) const override { return render[axis][index]; }
  void setRenderLimits(int axis, double lower, double upper) override { render[axis] = {lower, upper}; }
  void setBothPlotAndDataAspectRatio_manual(int axis, bool value) override { dictated[axis] = value; }
  bool isLimitStateNormal(int axis) override { return normal[axis]; }
  void setAxisLimits(int axis, double lower, double upper) override { shown[axis] = {lower, upper}; }
  bool isManual(int axis) const override { return manual[axis]; }
  bool getAxisScaleIsLog(int axis) const override { return log[axis]; }
  Vector3d getPlotBoxAspectRatio() override { return plotBox; }
  void setPlotBoxAspectRatio(const Vector3d& ratio) override { plotBox = ratio; }
  Vector3d getDataAspectRatio() override { return data; }
  void setDataAspectRatio(const Vector3d& ratio) override { data = ratio; }
  bool getPlotBoxAspectRatioModeIsAuto() const override { return plotBoxIsAuto; }
  bool getDataAspectRatioModeIsAuto() const override { return dataIsAuto; }

  // Passes the object twice because it implements both proxies, so reads and writes through either
  // one meet in the same fields.
  void compute(double maxRatio = 10) { computeAspectRatios(*this, *this, maxRatio); }

  // The spans are 2, 4 and 8, which together with the 2:4:2 plot box give the expected numbers in
  // the tests below. Changing a default here changes those numbers too.
  Limits render{{{1, 3}, {1, 5}, {1, 9}}};
  Limits shown = render;
  Vector3d plotBox{2, 4, 2};
  Vector3d data{3, 3, 3};
  bool plotBoxIsAuto = false;
  bool dataIsAuto = false;
  Flags manual{};
  Flags log{};
  Flags normal{true, true, true};
  // Starts as true so that a false read back later must have been written by the code under test.
  Flags dictated{true, true, true};
};

TEST(AspectRatios, ARatioGivesWayBeforeTheLimitsDo) {
  struct Case {
    bool plotBoxIsAuto, dataIsAuto;
    double maxRatio;
    Vector3d plotBox, data;
  };
  // With spans 2, 4 and 8, an automatic data ratio is the span over the plot box: 2/2, 4/4 and 8/2
  // are in proportion 0.5:0.5:2. An automatic plot box is the span over the data ratio, here
  // 1:2:4. In the last case both ratios are fixed, the plot box still gives way to 1:2:4, and the
  // maximum ratio of 3 cuts its 4 down to 3.
  const Case cases[] = {{true, true, 10, {1, 1, 1}, {1, 2, 4}},
                        {false, true, 10, {1, 2, 1}, {0.5, 0.5, 2}},
                        {true, false, 10, {1, 2, 4}, {3, 3, 3}},
                        {false, false, 3, {1, 2, 3}, {3, 3, 3}}};
  for (const Case& c : cases) {
    Axes axes;
    axes.plotBoxIsAuto = c.plotBoxIsAuto;
    axes.dataIsAuto = c.dataIsAuto;
    // Fixes the x and z limits, leaving y as the one free axis, so two fixed ratios cannot be met
    // by moving limits alone.
    axes.manual = {true, false, true};
    axes.compute(c.maxRatio);
    EXPECT_EQ(axes.plotBox, c.plotBox);
    EXPECT_EQ(axes.data, c.data);
    EXPECT_EQ(axes.render, Axes().render);
    EXPECT_EQ(axes.dictated, Flags());
  }
}

TEST(AspectRatios, TwoFixedRatiosDictateTheFreeLimits) {
  struct Case {
    Flags manual, log, normal;
    Limits limits;
  };
  // Equal data ratios and a 1:2:1 box ask for spans of f, 2f and f. With no manual limits f is the
  // largest need among the normal axes: 2/1, 4/2 and 8/1 give 8, so x grows about its centre 2 to
  // {-2, 6}. If z is not normal f falls to 2, and with no normal axis it is 1. A manual y settles
  // f alone, as 4/2. A log x ends at {1, 9} instead of {-2, 6}, which would take in zero.
  const Case cases[] = {
      {{}, {}, {1, 1, 1}, {{{-2, 6}, {-5, 11}, {1, 9}}}},     {{}, {1, 0, 0}, {1, 1, 1}, {{{1, 9}, {-5, 11}, {1, 9}}}},
      {{}, {0, 0, 1}, {1, 1, 0}, {{{1, 3}, {1, 5}, {4, 6}}}}, {{}, {}, {}, {{{1.5, 2.5}, {2, 4}, {4.5, 5.5}}}},
      {{0, 1, 0}, {}, {}, {{{1, 3}, {1, 5}, {4, 6}}}},        {{0, 1, 0}, {0, 0, 1}, {}, {{{1, 3}, {1, 5}, {1, 3}}}}};
  for (const Case& c : cases) {
    Axes axes;
    axes.manual = c.manual;
    axes.log = c.log;
    axes.normal = c.normal;
    axes.compute();
    EXPECT_EQ(axes.render, c.limits);
    EXPECT_EQ(axes.shown, c.limits);
    EXPECT_EQ(axes.dictated, Flags({true, !c.manual[1], true}));
    EXPECT_EQ(axes.plotBox, Vector3d(1, 2, 1));
  }

  // The limits already fit, since the span 2^1022 makes f 2^1021, so they must come back
  // unchanged. Their sum is 1.25 times 2^1024 and beyond the doubles, so a centre computed as
  // (lower + upper) / 2 would be infinite.
  Axes huge;
  huge.render[1] = {0x1p1023, 0x1.8p1023};
  huge.compute();
  EXPECT_EQ(huge.render[1], (std::array{0x1p1023, 0x1.8p1023}));
}

TEST(AspectRatios, AreNormalizedAndRestricted) {
  EXPECT_EQ(normalizeAspectRatio({4, 2, 8}), (std::array{2., 1., 4.}));
  // A smallest entry of zero cannot be divided by, so the ratio comes back as it was given.
  EXPECT_EQ(normalizeAspectRatio({0, 2, 4}), (std::array{0., 2., 4.}));
  EXPECT_EQ(restrictAspectRatios({2, 4, 8}, 10), Vector3d(2, 4, 8));
  EXPECT_EQ(restrictAspectRatios({200, 4, 2}, 10), Vector3d(10, 2, 1));
  // The middle entry keeps its ratio to the end it is nearer to, and is then held between 1 and
  // the maximum. Here 8 is nearer to 16, so both shrink by 10/16 to 5 and 10. Below, 20 is nearer
  // to 1 and is cut to 10, while 50 is nearer to 1000, shrinks to 0.5 and is raised to 1.
  EXPECT_EQ(restrictAspectRatios({8, 16, 1}, 10), Vector3d(5, 10, 1));
  EXPECT_EQ(restrictAspectRatios({1, 1000, 20}, 10), Vector3d(1, 10, 10));
  EXPECT_EQ(restrictAspectRatios({1, 1000, 50}, 10), Vector3d(1, 10, 1));
}

// Sets limits and flags for axis 1 alone. The other two axes keep what the base class gives them,
// and the expected matrices have an infinite factor there.
struct OneAxisTransform : TransformProxy {
  OneAxisTransform(double lower, double upper, bool log, bool reverse) {
    limits_[1][0] = lower;
    limits_[1][1] = upper;
    axisLog_[1] = log;
    axisReverse_[1] = reverse;
  }
  void setAxisScale(int axis, double value) override { scale[axis] = value; }
  void setAxisOffset(int axis, double value) override { offset[axis] = value; }
  void setAxisScaleFirst(int axis, bool value) override { scaleFirst[axis] = value; }

  Vector3d scale;
  Vector3d offset;
  Flags scaleFirst{};
};

TEST(NormalizingTransform, GivesEveryRangeUnitLength) {
  struct Case {
    OneAxisTransform axis;
    double scale, offset;
    bool scaleFirst;
    double factor;
  };
  // A value v maps to (v - offset) * factor, or to (v / scale - offset) * factor when the scale
  // comes first. The reversed {2, 6} takes 6 to 0 and 2 to 1. Log ranges use exponents, so 10 to
  // 1000 starts at 1 with length 2, but {-1, 3} spans zero and is treated as linear. The full
  // range of the doubles has a length that overflows, so it is divided by -DBL_MAX first and runs
  // from 1 to -1.
  const Case cases[] = {{{2, 6, false, true}, 1, 6, false, -0.25},
                        {{10, 1000, true, false}, 1, 1, false, 0.5},
                        {{-1000, -10, true, false}, 1, -3, false, 0.5},
                        {{-1, 3, true, false}, 1, -1, false, 0.25},
                        {{-DBL_MAX, DBL_MAX, false, false}, -DBL_MAX, 1, true, -0.5},
                        {{0x1p1023, 0x1.8p1023, false, false}, 0x1p1023, 1, true, 2}};
  // Copies each case because the call writes its results into the transform.
  for (Case c : cases) {
    SCOPED_TRACE(c.axis.getRenderLimit(1, 0));
    EXPECT_EQ(makeNormalizingTransform(c.axis), Matrix4x4d::createScale({kInf, c.factor, kInf}));
    EXPECT_EQ(c.axis.scale[1], c.scale);
    EXPECT_EQ(c.axis.offset[1], c.offset);
    EXPECT_EQ(c.axis.scaleFirst[1], c.scaleFirst);
  }
}

TEST(FunctionTrace, FramesAndIndentsTheValueLinesAndMarksAnException) {
  using foundation::log::Severity;
  // Throws from a getter that is called after the plot box has been normalized, so the trace stops
  // after the three norm_pbar lines.
  struct Failing : Axes {
    Vector3d getDataAspectRatio() override { throw std::runtime_error("gone"); }
  } failing;
  host::Session session;
  session.captureOutput();
  foundation::log::local::admin::set("graphics::layout::Axes=all");
  EXPECT_THROW(failing.compute(), std::runtime_error);
  const std::vector<foundation::log::Record> cutShort = session.takeLogRecords();
  Axes().compute();
  const std::vector<foundation::log::Record> whole = session.takeLogRecords();
  foundation::log::local::admin::set("");
  Axes().compute();
  EXPECT_THAT(session.takeLogRecords(), testing::IsEmpty());

  const auto line = [](Severity severity, int indent, const std::string& message) {
    return testing::FieldsAre("graphics::layout::Axes", severity, indent, testing::_, message);
  };
  ASSERT_EQ(whole.size(), 18U);
  // Taken from the complete run and compared with both runs, which is why the cut-short records
  // are checked last. An exit line repeats the entry text, with a mark added if an exception
  // passed through.
  const std::string& signature = whole[0].message;
  EXPECT_THAT(signature, testing::HasSubstr("computeAspectRatios("));
  EXPECT_THAT(whole[10], line(Severity::Debug, 1, " max_f=8"));
  EXPECT_THAT(whole.back(), line(Severity::ScopeExit, 0, signature));
  EXPECT_THAT(cutShort, testing::ElementsAre(
                            line(Severity::ScopeEntry, 0, signature), line(Severity::Debug, 1, " norm_pbar[0]=1"),
                            line(Severity::Debug, 1, " norm_pbar[1]=2"), line(Severity::Debug, 1, " norm_pbar[2]=1"),
                            line(Severity::ScopeExit, 0, signature + " [throw]")));
}

}  // namespace
}  // namespace gui_objects::data_space_utils
