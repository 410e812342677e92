/*
 * Answers two questions about a convex shape among solids without stepping the world: how far it
 * can travel, and which move ends an overlap. A convex obstacle takes a single overlap test, a
 * mesh one for each triangle near the shape. Both read the bodies' poses as they stand, so a solid
 * that the game has changed must be synced first.
 */
#include "engine/physics/shape_queries.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/solid.h"

namespace ember {
namespace {

/// Finds the deepest overlap of one shape with the convex pieces of an obstacle.
class DeepestOverlap final : public btTriangleCallback {
public:
    DeepestOverlap(const btConvexShape& shape, const btTransform& pose, const btTransform& obstaclePose)
        : shape_(shape) {
        poses_.m_transformA = pose;
        poses_.m_transformB = obstaclePose;
    }

    void Test(const btConvexShape& piece) {
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver depthSolver;
        // The collector keeps the smallest distance over all calls, so after many triangles it
        // holds the deepest overlap.
        btGjkPairDetector(&shape_, &piece, &simplex, &depthSolver).getClosestPoints(poses_, nearest_, nullptr);
    }

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet's default margin would thicken the triangle and report overlaps before the shape
        // reaches it.
        triangle.setMargin(0);
        Test(triangle);
    }

    Vec3 WayOut() const {
        if (!nearest_.m_hasResult || nearest_.m_distance >= 0) return Vec3(0);
        // The normal points from the obstacle to the shape and the distance is negative in an
        // overlap: -0.02 with a normal straight up gives a move of 0.02 up.
        return FromBullet(nearest_.m_normalOnBInWorld) * -nearest_.m_distance;
    }

private:
    const btConvexShape& shape_;
    btGjkPairDetector::ClosestPointInput poses_;
    btPointCollector nearest_;
};

}  // namespace

float Sweep(const btConvexShape& shape, Quat rotation, Vec3 from, Vec3 to, std::span<const Solid* const> obstacles) {
    // Shared by all obstacles: the fraction starts at 1, which is also the answer when nothing is
    // hit, and only a nearer hit lowers it.
    btCollisionWorld::ClosestConvexResultCallback nearest(ToBullet(from), ToBullet(to));
    for (const Solid* obstacle : obstacles) {
        const btRigidBody& body = obstacle->Body();
        btCollisionWorld::objectQuerySingle(&shape, ToBullet(from, rotation), ToBullet(to, rotation),
                                            const_cast<btRigidBody*>(&body), body.getCollisionShape(),
                                            body.getWorldTransform(), nearest, /*allowedPenetration=*/0);
    }
    return nearest.m_closestHitFraction;
}

Vec3 WayOut(const btConvexShape& shape, const btTransform& pose, const Solid& obstacle) {
    const btTransform& obstaclePose = obstacle.Body().getWorldTransform();
    const btCollisionShape& obstacleShape = *obstacle.Body().getCollisionShape();
    DeepestOverlap overlap(shape, pose, obstaclePose);
    if (obstacleShape.isConvex()) {
        overlap.Test(static_cast<const btConvexShape&>(obstacleShape));
    } else {
        btVector3 low;
        btVector3 high;
        // A mesh looks up its triangles in its own space, so the shape's box is taken relative to
        // the obstacle.
        shape.getAabb(obstaclePose.inverseTimes(pose), low, high);
        static_cast<const btConcaveShape&>(obstacleShape).processAllTriangles(&overlap, low, high);
    }
    return overlap.WayOut();
}

}  // namespace ember
