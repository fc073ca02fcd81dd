#pragma once

namespace orva
{

class BoundControlList;
class Parameter;

/** What every parameter-bound control has in common, whatever it looks like:
    it is bound to a parameter, shows it, and shows it again when its owner
    says that the parameter changed.

    A control is in at most one BoundControlList, its page's; it leaves the
    list as it is destroyed, so a list never holds a control that is gone.
*/
class BoundControl
{
public:
    virtual ~BoundControl();

    /** Binds to a parameter (null unbinds) and shows its value without
        sending anything. */
    virtual void bind (Parameter* param) = 0;
    /** Shows the bound parameter's value again without sending anything. */
    virtual void refresh() = 0;
    /** The parameter that bind took; null while unbound. */
    virtual Parameter* getParameter() const noexcept = 0;
    /** Whether a change of this parameter changes what the control shows
        (controls of two parameters answer for both). */
    virtual bool shows (const Parameter& param) const noexcept { return getParameter() == &param; }

protected:
    BoundControl() = default;

private:
    friend class BoundControlList;
    BoundControlList* list = nullptr;

    BoundControl (const BoundControl&) = delete;
    BoundControl& operator= (const BoundControl&) = delete;
};

} // namespace orva
