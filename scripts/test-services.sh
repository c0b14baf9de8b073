# Sourced by test.sh: starts and stops the services that tests reach on 127.0.0.1.
start_test_services() { :; }
stop_test_services() { :; }
