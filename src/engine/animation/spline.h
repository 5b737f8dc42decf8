#pragma once

#include "engine/scene/object.h"

namespace keyhole::engine {

/// A smooth path through points in its object's space. Equal fractions of it are equally long.
class Spline : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Both in world space; the fraction is held to 0..1.
    Vec3 PositionAt(float fraction) const;
    Vec3 DirectionAt(float fraction) const;

    std::vector<Vec3> points;

private:
    Vec3 LocalPoint(float parameter) const;
    float ParameterAt(float fraction) const;
};

/// While enabled, keeps its object at a fraction of a spline, facing along it.
class SplinePositioner : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void SetSpline(Spline* spline);
    float Fraction() const { return _fraction; }
    void SetFraction(float fraction);

protected:
    void OnEnabled() override { Place(); }

private:
    void Place();

    Ref<Spline> _spline;
    float _fraction = 0;
};

}  // namespace keyhole::engine
