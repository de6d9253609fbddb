export function ControlRoomDashboard() {
  return <div data-testid="dashboard">Dashboard</div>;
}
