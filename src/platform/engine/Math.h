/*
 * Plain float types for positions, rotations, colours and rectangles, and the affine transform
 * that places things in the 2D plane. Angles go in and come out in degrees and become radians
 * inside. Where a type has equality it is exact, with no tolerance, so results reached by
 * different float steps may differ.
 */
#pragma once
// Small value types shared by the engine and the game.
#include <cmath>
#include <cstdint>

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vector2&) const = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vector3&) const = default;
  static constexpr Vector3 One() { return {1, 1, 1}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Rotation as a quaternion; the 2D scene only turns about z, but tools keep the full value.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr bool operator==(const Quaternion&) const = default;
  static constexpr Quaternion Identity() { return {}; }
  static Quaternion FromEulerZ(float degrees) {
    // Half the angle in radians, as a quaternion stores it: 90 degrees gives z and w of about
    // 0.707.
    float half = degrees * 3.14159265358979f / 360.0f;
    return {0, 0, std::sin(half), std::cos(half)};
  }
  // Reads z and w alone, so x and y must be 0 for a true angle. 270 degrees comes back as 270, not
  // -90.
  float EulerZ() const { return 2.0f * std::atan2(z, w) * 180.0f / 3.14159265358979f; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
};

struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color32&) const = default;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool Contains(Vector2 p) const {
    // All four edges count as inside, so a point on an edge shared by two rectangles is in both.
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  /// The smallest rectangle holding both.
  static Rect Union(const Rect& a, const Rect& b) {
    // {0,0,2,2} with {5,1,1,4} gives {0,0,6,5}. A rectangle of no size still counts as a point.
    float x0 = a.x < b.x ? a.x : b.x, y0 = a.y < b.y ? a.y : b.y;
    float x1 = a.x + a.width > b.x + b.width ? a.x + a.width : b.x + b.width;
    float y1 = a.y + a.height > b.y + b.height ? a.y + a.height : b.y + b.height;
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

// 2D affine transform (rotation/scale about z plus translation); z passes through.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx; y' = b x + d y + ty
  float tz = 0;
  static Affine2D Make(Vector3 position, float rotationDegrees, Vector3 scale) {
    float r = rotationDegrees * 3.14159265358979f / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    // Scales first, then turns, then moves; scale.z is not used. At 90 degrees with scale (2, 3),
    // the point (1, 0) lands at (0, 2) plus the position.
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y, position.z};
  }
  Affine2D operator*(const Affine2D& o) const {  // this after o
    // Order matters: a move by 10 times a scale by 2 takes x = 1 to 12, the other way round to 22.
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, o.tz + tz};
  }
  Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
  Affine2D Inverse() const {
    float det = a * d - b * c;
    // A scale of 0 on either axis cannot be undone; the caller gets the identity.
    if (det == 0) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The move is undone through the inverted matrix: x' = 2x + 10 becomes x = 0.5x' - 5.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -tz};
  }
  // Length of the transformed x axis, so a mirroring scale of -2 reads as 2.
  float ScaleX() const { return std::sqrt(a * a + b * b); }
  float ScaleY() const { return std::sqrt(c * c + d * d); }
  float RotationDegrees() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }
};
