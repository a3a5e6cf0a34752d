extends Spatial

# Builds 1,000 spinning nodes on a 40-wide grid, lets the first frames pass, then times `frames` frames
# (a command-line user argument, default 2000) and prints the mean frame time as JSON before quitting.
# With `frames=0` it quits after the third frame, for timing start-up as a whole process.
const OBJECTS := 1000
const WARM_UP := 120

var frames_to_time := 2000
var frame := 0
var start_usec := 0

func _ready():
	for argument in OS.get_cmdline_args():
		if argument.begins_with("frames="):
			frames_to_time = int(argument.split("=")[1])
	var spinner := load("res://Spinner.gd")
	for i in range(OBJECTS):
		var node := Spatial.new()
		node.set_script(spinner)
		node.translation = Vector3(i % 40, 0.0, i / 40)
		add_child(node)

func _process(_delta):
	frame += 1
	if frames_to_time == 0:
		if frame >= 3:
			get_tree().quit()
		return
	if frame == WARM_UP:
		start_usec = OS.get_ticks_usec()
	elif frame == WARM_UP + frames_to_time:
		var mean := float(OS.get_ticks_usec() - start_usec) / frames_to_time
		print(JSON.print({"objects": OBJECTS, "frames": frames_to_time, "frame_us_mean": mean}))
		get_tree().quit()
