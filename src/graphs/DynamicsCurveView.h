#pragma once

#include "CurveView.h"
#include "DynamicsSection.h"

#include <vector>

namespace orva
{

class MixerRoot;

/** The static transfer curve (output against input level) of a strip's gate
    or compressor, computed from its parameters: in the gate and compressor
    editors and, small, as the dynamics thumbnail of the strips and sections.

    The curve is drawn in one look while its section is on and another while
    it is off; showStrip and refreshFor choose it.
*/
class DynamicsCurveView : public CurveView
{
public:
    struct Look
    {
        juce::Colour colour;
        float thickness;
    };

    /** kind: DynamicsSection::gateKind or compressorKind. The column store
        starts as a falling diagonal of `columns` points and grows with the
        width. */
    DynamicsCurveView (MixerRoot& mixer, int kind, int columns = 100);

    //==============================================================================
    /** Shows the strip's curve in the look of its on switch. A strip without
        the section keeps the last curve. */
    void showStrip (int stripIndex);
    /** Follows one change record: a change of the shown section's switch,
        mode, threshold, range, ratio or knee recomputes the curve (and the
        switch its look) and returns true; every other record is left alone. */
    bool refreshFor (const ChangeMessage& record);

    /** Fill the columns from the strip's gate or compressor and repaint. */
    void computeGateCurve (int stripIndex);
    void computeCompressorCurve (int stripIndex);

    //==============================================================================
    /** Accent at 1.8 while on and grey at 1.8 while off, unless set. */
    void setLooks (Look whenOn, Look whenOff);

    int getKind() const noexcept { return kind; }
    int getStripIndex() const noexcept { return stripIndex; }
    const std::vector<float>& getColumns() const noexcept { return columns; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void compute();
    void applyLook();

    MixerRoot& root;
    const int kind;
    int stripIndex = -1;
    DynamicsSection section;
    std::vector<float> columns;
    Look onLook, offLook;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DynamicsCurveView)
};

} // namespace orva
