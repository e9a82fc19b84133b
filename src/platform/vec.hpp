/*
 * Small value types for points and positions with their arithmetic, where a Vec2 turns into a Vec3
 * by itself with z = 0, so code that must keep an object's z has to put it back.
 */
#pragma once

#include <cmath>

namespace platform {

struct Vec2 {
    float x = 0, y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // A 2D point becomes a position with z = 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    // Compares exactly, with no tolerance: values reached by different sums may differ in the last
    // bit.
    friend constexpr bool operator==(Vec3 a, Vec3 b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
};

// t is not clamped: Lerp(2, 6, 0.5) gives 4 and Lerp(2, 6, 1.5) gives 8.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}

// Rotates (x, y) by the given angle in degrees, counter-clockwise.
inline Vec3 RotateZ(Vec3 v, float degrees) {
    // The cosine and sine take radians. Turning (1, 0) by 90 degrees gives about (0, 1).
    const float r = degrees * 3.14159265358979f / 180.f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace platform
