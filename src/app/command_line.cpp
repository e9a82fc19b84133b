int dummy_command_line = 0;
