extends Spatial

# Turns about the vertical axis at 90 degrees a second, like the engine benchmark's spinner component.
var angle := 0.0

func _process(delta):
	rotation_degrees = Vector3(0.0, angle, 0.0)
	angle += 90.0 * delta
