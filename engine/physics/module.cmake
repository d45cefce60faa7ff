# 2D physics: rigid bodies, colliders, joints, contacts and queries over Box2D.
engine_module(physics DEPS engine_core box2d::box2d)
